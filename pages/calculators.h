// Each calculation as the window offers it: the page it sits on, the boxes it
// reads and writes and the button that runs it, all rows of the page tables.
#pragma once

#include <span>

#include "controls/control_rows.h"
#include "core/reference_cases.h"

namespace tessaril {

struct Calculator {
    int page;              // index of its tab
    const char* function;  // which calculator of the page, where it has several; else nullptr
    std::span<const InputBoxRow> inputs;    // in the order the reference cases give texts
    std::span<const ResultBoxRow> results;  // likewise
    const ButtonRow* button;
};

const Calculator& calculatorFor(Calculation calculation);

}  // namespace tessaril
