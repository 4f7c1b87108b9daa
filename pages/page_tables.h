// The calculation pages, the judgement's among them, each a layout table
// with its focus order, in the order of their tabs.
#pragma once

#include <span>

#include "controls/control_rows.h"

namespace tessaril {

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
};

std::span<const PageTable* const> calculationPages();

}  // namespace tessaril
