/*
 * Builds the rows of spreadsheet cells for a page by walking its focus order and keeping only
 * input and result boxes. Each kept box is filed under its calculation's group box, or under
 * nullptr when the whole page is one calculation.
 */
#include "pages/sheet_rows.h"

#include <algorithm>
#include <string_view>

namespace tessaril {

std::vector<SheetRowBoxes> sheetRowsOf(const PageTable& page) {
    std::vector<SheetRowBoxes> rows;
    // Going by focusOrder rather than rows is what puts the boxes in Tab order. Names with no row
    // on the page, such as the bottom panel's, are skipped.
    for (const std::string_view name : page.focusOrder) {
        const auto row = std::ranges::find(page.rows, name, [](const ControlRow& control) {
            return std::string_view(rowBase(control).name);
        });
        if (row == page.rows.end()) continue;
        const bool input = std::holds_alternative<InputBoxRow>(*row);
        if (!input && !std::holds_alternative<ResultBoxRow>(*row)) continue;
        // On a page where calculationPerGroupBox is false, every box falls into the single nullptr
        // group.
        const char* groupBox = page.calculationPerGroupBox ? rowBase(*row).parent : nullptr;
        // The same name may be spelled by different literals.
        auto group = std::ranges::find_if(rows, [groupBox](const SheetRowBoxes& other) {
            // Group names are compared by their text, not by pointer. A null key matches only a
            // null key.
            return groupBox == nullptr
                       ? other.groupBox == nullptr
                       : other.groupBox != nullptr && std::string_view(other.groupBox) == groupBox;
        });
        // A new group is appended on first sight, so the groups end up ordered by the focus
        // position of their first box.
        if (group == rows.end()) group = rows.insert(rows.end(), SheetRowBoxes{groupBox, {}, {}});
        (input ? group->inputs : group->results).push_back(rowBase(*row).name);
    }
    return rows;
}

}  // namespace tessaril
