// Page 1, "示值误差": the mean of up to three readings and the indication
// error in percent of the range.
#pragma once

#include <array>

#include "pages/page_tables.h"

namespace tessaril::indication_error_page {

// Click handler of the page's "计算" button.
void computeIndicationError(QWidget& window);

// The rows other code refers to; each is also a row of the page's table.
inline constexpr std::array kReadingBoxes{
    inputBox("编辑框11", "分组框5", {120, 56, 112, 32}, "C1"),
    inputBox("编辑框12", "分组框5", {120, 96, 112, 32}, "C2"),
    inputBox("编辑框13", "分组框5", {120, 136, 112, 32}, "C3"),
};
inline constexpr InputBoxRow kStandardValueBox =
    inputBox("编辑框14", "分组框5", {120, 176, 112, 32}, "标准值");
inline constexpr InputBoxRow kRangeBox =
    inputBox("编辑框15", "分组框5", {120, 216, 112, 32}, "仪表量程R");
inline constexpr ResultBoxRow kMeanBox =
    resultBox("编辑框9", "分组框4", {128, 56, 112, 32}, "平均值 C");
inline constexpr ResultBoxRow kErrorBox =
    resultBox("编辑框10", "分组框4", {128, 104, 112, 32}, "示值误差△C");
inline constexpr ButtonRow kComputeButton =
    button("按钮3", "分组框4", {152, 192, 96, 40}, "计算", kSong16Bold, computeIndicationError);

const PageTable& page();

}  // namespace tessaril::indication_error_page
