#include "pages/page_tables.h"

#include <algorithm>

#include "pages/average_page.h"
#include "pages/budget_page.h"
#include "pages/common_functions_page.h"
#include "pages/conformity_page.h"
#include "pages/indication_error_page.h"
#include "pages/repeatability_page.h"
#include "pages/zero_span_drift_page.h"

namespace tessaril {

std::span<const PageTable* const> calculationPages() {
    static const PageTable* const kPages[] = {
        &repeatability_page::page(), &indication_error_page::page(), &zero_span_drift_page::page(),
        &average_page::page(),       &common_functions_page::page(), &conformity_page::page(),
        &budget_page::page()};
    return kPages;
}

bool pageHolds(const PageTable& page, std::string_view name) {
    const auto named = [name](const RowBase& row) { return row.name == name; };
    return std::ranges::any_of(page.rows, [&](const ControlRow& row) {
        if (named(rowBase(row))) return true;
        const auto* table = std::get_if<BoxTableRow>(&row);
        return table != nullptr && (std::ranges::any_of(table->inputs, named) ||
                                    std::ranges::any_of(table->results, named));
    });
}

}  // namespace tessaril
