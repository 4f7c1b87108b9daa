// Page 0, "测量重复性": the mean and the relative standard deviation S_r of up
// to six readings.
#pragma once

#include <array>

#include "pages/page_tables.h"

namespace tessaril::repeatability_page {

// Click handler of the page's "计算" button.
void computeRepeatability(QWidget& window);

// The rows other code refers to; each is also a row of the page's table.
inline constexpr std::array kReadingBoxes{
    inputBox("编辑框3", "分组框1", {120, 56, 112, 32}, "C1"),
    inputBox("编辑框4", "分组框1", {120, 96, 112, 32}, "C2"),
    inputBox("编辑框5", "分组框1", {120, 136, 112, 32}, "C3"),
    inputBox("编辑框6", "分组框1", {120, 176, 112, 32}, "C4"),
    inputBox("编辑框7", "分组框1", {120, 216, 112, 32}, "C5"),
    inputBox("编辑框8", "分组框1", {120, 256, 112, 32}, "C6"),
};
inline constexpr ResultBoxRow kMeanBox =
    resultBox("编辑框1", "分组框2", {128, 56, 112, 32}, "平均值 C");
inline constexpr ResultBoxRow kDeviationBox =
    resultBox("编辑框2", "分组框2", {128, 104, 112, 32}, "S r");
inline constexpr ButtonRow kComputeButton =
    button("按钮1", "分组框2", {152, 192, 96, 40}, "计算", kSong16Bold, computeRepeatability);

const PageTable& page();

}  // namespace tessaril::repeatability_page
