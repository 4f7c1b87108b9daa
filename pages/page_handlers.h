// Small steps shared by the compute handlers: read the boxes of some rows,
// write a number into the box of a row.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "controls/control_rows.h"
#include "controls/number_boxes.h"
#include "core/formulas.h"
#include "core/numbers.h"

namespace tessaril {

// The box built from row, below window.
inline QLineEdit& boxOf(const QWidget& window, const RowBase& row) {
    return boxNamed(window, row.name);
}

// Each box as a reading, in the order given; a box without a number gives nothing.
template <std::size_t N>
std::array<Reading, N> readBoxReadings(const QWidget& window,
                                       const std::array<InputBoxRow, N>& boxes) {
    std::array<Reading, N> readings;
    std::ranges::transform(boxes, readings.begin(), [&window](const InputBoxRow& box) {
        return readBoxReading(boxOf(window, box));
    });
    return readings;
}

// Each box as a number, in the order given; a box without a number reads 0.
template <std::size_t N>
std::array<double, N> readBoxNumbers(const QWidget& window,
                                     const std::array<InputBoxRow, N>& boxes) {
    std::array<double, N> numbers;
    std::ranges::transform(boxes, numbers.begin(), [&window](const InputBoxRow& box) {
        return readBoxNumber(boxOf(window, box));
    });
    return numbers;
}

// Two decimals, as on the metrology pages.
inline void writeBoxFixed(const QWidget& window, const ResultBoxRow& box, double value) {
    writeBoxText(boxOf(window, box), numberToFixedText(value, 2));
}

// Up to 13 significant digits, as on the functions page.
inline void writeBoxGeneral(const QWidget& window, const ResultBoxRow& box, double value) {
    writeBoxText(boxOf(window, box), numberToText(value));
}

}  // namespace tessaril
