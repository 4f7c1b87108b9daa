/*
 * Describes page 3 as data. Its rows set a results group, with the sum, the mean and readings C7
 * to C10, beside an input group holding C1 to C6. Its focus order runs exit button, C1 to C6,
 * mean, compute button, about box, C7 to C10, then sum. The compute button's handler only names
 * the calculation and leaves reading and writing the boxes to computeIn.
 */
#include "pages/average_page.h"

#include "pages/bottom_panel.h"
#include "pages/calculators.h"

namespace tessaril::average_page {
namespace {

using enum TextAlign;

// Rows shared through the header, such as kSumBox and kReadingBoxes, are the same rows other code
// uses, so their names always match. The "_" label sits just above the right end of the "平均值 C"
// label.
constexpr ControlRow kRows[] = {
    // Results, and readings C7 to C10.
    groupBox("分组框8", nullptr, {16, 40, 272, 312}, "计算显示值"),
    label("标签29", "分组框8", {24, 16, 80, 32}, "累加值", Right),
    kSumBox,
    transparentLabel("透明标签21", "分组框8", {40, 64, 64, 24}, "平均值 C",
                     {.align = Right, .wrap = true}),
    transparentLabel("透明标签20", "分组框8", {96, 48, 16, 16}, "_", {}),
    kMeanBox,
    label("标签30", "分组框8", {56, 96, 48, 32}, "C7", Right),
    kReadingBoxes[6],
    label("标签28", "分组框8", {56, 136, 48, 32}, "C8", Right),
    kReadingBoxes[7],
    label("标签27", "分组框8", {56, 176, 48, 32}, "C9", Right),
    kReadingBoxes[8],
    label("标签1", "分组框8", {56, 216, 48, 32}, "C10", Right),
    kReadingBoxes[9],
    kComputeButton,
    transparentLabel("透明标签34", "分组框8", {8, 272, 128, 40},
                     "说明：依次输入数值C,输入几个自动几个计算平均值",
                     {.font = kSong12, .wrap = true, .grey = true}),

    // Readings C1 to C6.
    groupBox("分组框9", nullptr, {296, 40, 272, 312}, "输入值"),
    label("标签26", "分组框9", {72, 16, 168, 32}, "请输依次入试验数据", Centre),
    label("标签25", "分组框9", {48, 56, 48, 32}, "C1", Right),
    label("标签24", "分组框9", {48, 96, 48, 32}, "C2", Right),
    label("标签23", "分组框9", {48, 136, 48, 32}, "C3", Right),
    label("标签22", "分组框9", {48, 176, 48, 32}, "C4", Right),
    label("标签21", "分组框9", {48, 216, 48, 32}, "C5", Right),
    label("标签20", "分组框9", {48, 256, 48, 32}, "C6", Right),
    kReadingBoxes[0],
    kReadingBoxes[1],
    kReadingBoxes[2],
    kReadingBoxes[3],
    kReadingBoxes[4],
    kReadingBoxes[5],
};

// clang-format off
constexpr const char* kFocusOrder[] = {
    bottom_panel::kExitButton.name,
    kReadingBoxes[0].name,
    kReadingBoxes[1].name,
    kReadingBoxes[2].name,
    kReadingBoxes[3].name,
    kReadingBoxes[4].name,
    kReadingBoxes[5].name,
    kMeanBox.name,
    kComputeButton.name,
    bottom_panel::kAboutBox.name,
    kReadingBoxes[6].name,
    kReadingBoxes[7].name,
    kReadingBoxes[8].name,
    kReadingBoxes[9].name,
    kSumBox.name,
};
// clang-format on

}  // namespace

// Built once as a static constexpr table and returned by reference, so every caller shares the
// same title, rows and focus order.
const PageTable& page() {
    static constexpr PageTable kPage{"平均值计算", kRows, kFocusOrder};
    return kPage;
}

void computeSumAndMean(QWidget& window) { computeIn(window, Calculation::SumAndMean); }

}  // namespace tessaril::average_page
