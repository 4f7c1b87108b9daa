// Page 3, "平均值计算": the sum of up to ten readings and the mean of those
// entered.
#pragma once

#include <array>

#include "pages/page_tables.h"

namespace tessaril::average_page {

// Click handler of the page's "计算" button.
void computeSumAndMean(QWidget& window);

// The rows other code refers to; each is also a row of the page's table.
// C1 to C10: six in the input group on the right, four under the results.
inline constexpr std::array kReadingBoxes{
    inputBox("编辑框31", "分组框9", {120, 56, 112, 32}, "C1"),
    inputBox("编辑框30", "分组框9", {120, 96, 112, 32}, "C2"),
    inputBox("编辑框29", "分组框9", {120, 136, 112, 32}, "C3"),
    inputBox("编辑框28", "分组框9", {120, 176, 112, 32}, "C4"),
    inputBox("编辑框27", "分组框9", {120, 216, 112, 32}, "C5"),
    inputBox("编辑框26", "分组框9", {120, 256, 112, 32}, "C6"),
    inputBox("编辑框24", "分组框8", {128, 96, 112, 32}, "C7"),
    inputBox("编辑框34", "分组框8", {128, 136, 112, 32}, "C8"),
    inputBox("编辑框33", "分组框8", {128, 176, 112, 32}, "C9"),
    inputBox("编辑框32", "分组框8", {128, 216, 112, 32}, "C10"),
};
inline constexpr ResultBoxRow kSumBox =
    resultBox("编辑框35", "分组框8", {128, 16, 112, 32}, "累加值");
inline constexpr ResultBoxRow kMeanBox =
    resultBox("编辑框25", "分组框8", {128, 56, 112, 32}, "平均值 C");
inline constexpr ButtonRow kComputeButton =
    button("按钮5", "分组框8", {160, 264, 96, 40}, "计算", kSong16Bold, computeSumAndMean);

const PageTable& page();

}  // namespace tessaril::average_page
