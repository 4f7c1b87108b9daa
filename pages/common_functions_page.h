// Page 4, "常用函数计算": five small calculators side by side, each a group box
// with its own input boxes, result box and "计算" button.
#pragma once

#include "pages/page_tables.h"

namespace tessaril::common_functions_page {

// Click handlers of the five "计算" buttons; each reads only its own input
// boxes and writes only its own result box.
void computePower(QWidget& window);
void computeSquareRoot(QWidget& window);
void computeNaturalLog(QWidget& window);
void computeNaturalAntilog(QWidget& window);
void computeLogBase(QWidget& window);

// The rows other code refers to, per calculator; each is also a row of the
// page's table.
namespace power {  // Z = X^y
inline constexpr ResultBoxRow kResultBox = resultBox("编辑框36", "分组框10", {8, 24, 160, 32}, "Z");
inline constexpr InputBoxRow kBaseBox = inputBox("编辑框37", "分组框10", {40, 64, 112, 32}, "x");
inline constexpr InputBoxRow kExponentBox =
    inputBox("编辑框38", "分组框10", {40, 104, 112, 32}, "y");
inline constexpr ButtonRow kComputeButton =
    button("按钮6", "分组框10", {48, 152, 88, 32}, "计算", kSong14, computePower);
}  // namespace power

namespace square_root {  // Z = √X
inline constexpr ResultBoxRow kResultBox = resultBox("编辑框41", "分组框11", {8, 24, 160, 32}, "Z");
inline constexpr InputBoxRow kInputBox = inputBox("编辑框40", "分组框11", {40, 64, 112, 32}, "x");
inline constexpr ButtonRow kComputeButton =
    button("按钮7", "分组框11", {48, 104, 80, 32}, "计算", kSong14, computeSquareRoot);
}  // namespace square_root

namespace natural_log {  // Z = ln x
inline constexpr ResultBoxRow kResultBox = resultBox("编辑框42", "分组框12", {8, 24, 160, 32}, "Z");
inline constexpr InputBoxRow kInputBox = inputBox("编辑框39", "分组框12", {40, 64, 112, 32}, "x");
inline constexpr ButtonRow kComputeButton =
    button("按钮8", "分组框12", {48, 104, 88, 32}, "计算", kSong14, computeNaturalLog);
}  // namespace natural_log

namespace natural_antilog {  // x = e^Z
inline constexpr ResultBoxRow kResultBox = resultBox("编辑框43", "分组框13", {8, 24, 160, 32}, "x");
inline constexpr InputBoxRow kInputBox = inputBox("编辑框44", "分组框13", {40, 64, 112, 24}, "Z");
inline constexpr ButtonRow kComputeButton =
    button("按钮9", "分组框13", {48, 128, 88, 32}, "计算", kSong14, computeNaturalAntilog);
}  // namespace natural_antilog

namespace log_base {  // t = log_a b
inline constexpr ResultBoxRow kResultBox = resultBox("编辑框45", "分组框14", {8, 24, 160, 32}, "t");
inline constexpr InputBoxRow kBaseBox = inputBox("编辑框46", "分组框14", {40, 64, 112, 24}, "a");
inline constexpr InputBoxRow kValueBox = inputBox("编辑框47", "分组框14", {40, 96, 112, 24}, "b");
inline constexpr ButtonRow kComputeButton =
    button("按钮10", "分组框14", {48, 128, 88, 32}, "计算", kSong14, computeLogBase);
}  // namespace log_base

const PageTable& page();

}  // namespace tessaril::common_functions_page
