// The calculation pages, the judgement's and the budget's among them, each a
// layout table with its focus order, in the order of their tabs.
#pragma once

#include <span>
#include <string_view>

#include "controls/control_rows.h"

class QWidget;

namespace tessaril {

class SheetRow;

struct PageTable {
    const char* tabText;
    // In creation order; a row's parent (a group box) comes before its children.
    std::span<const ControlRow> rows;
    // Where Tab moves the focus while the page is shown: the page's boxes and
    // buttons together with the bottom panel's, wrapping from the last to the first.
    std::span<const char* const> focusOrder;
    // Whether each group box holds a calculation of its own (its input boxes,
    // result box and button); otherwise the page's boxes are all one's.
    bool calculationPerGroupBox = false;
    // For a page whose boxes are not one row of cells: makes, on the built
    // page, what takes its pasted ranges and copies it. Nothing: its boxes
    // make rows of cells as pages/sheet_rows.h says.
    SheetRow* (*sheet)(QWidget& page) = nullptr;
};

std::span<const PageTable* const> calculationPages();

// Whether the control of that name is a row of the page's table, or a box of
// one of its box tables.
bool pageHolds(const PageTable& page, std::string_view name);

}  // namespace tessaril
