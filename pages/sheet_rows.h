// Which boxes of a page make one row of spreadsheet cells: a calculation's
// input boxes in the page's focus order, then its result boxes in that order.
// A page has one such row, or one per group box where each group box holds a
// calculation of its own.
#pragma once

#include <vector>

#include "pages/page_tables.h"

namespace tessaril {

struct SheetRowBoxes {
    const char* groupBox;  // the calculation's group box; nullptr: the whole page
    std::vector<const char*> inputs;
    std::vector<const char*> results;
};

// In the focus order of their first boxes.
std::vector<SheetRowBoxes> sheetRowsOf(const PageTable& page);

}  // namespace tessaril
