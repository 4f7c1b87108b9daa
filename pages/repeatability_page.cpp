/*
 * Lays out page 0 with a results group box holding the mean, the deviation and the compute button,
 * and an inputs group box holding six reading boxes. Its click handler hands the work to
 * computeIn. The header's rows sit here among labels, and the group boxes lead their blocks so
 * that parents are created before children. Unlike pages 1 and 2, the focus order begins with the
 * first reading and puts the bottom panel's exit button and about box last. Tab then wraps from
 * the about box back to C1.
 */
#include "pages/repeatability_page.h"

#include "pages/bottom_panel.h"
#include "pages/calculators.h"

namespace tessaril::repeatability_page {
namespace {

using enum TextAlign;

// The 12-point "r" label lies inside the lower right of the two-line deviation label, whose text
// is split by "\r\n", so the r appears beside the label's S.
constexpr ControlRow kRows[] = {
    // Results.
    groupBox("分组框2", nullptr, {16, 40, 272, 312}, "计算显示值"),
    kMeanBox,
    kDeviationBox,
    transparentLabel("透明标签3", "分组框2", {48, 64, 64, 24}, "平均值 C",
                     {.align = Centre, .wrap = true}),
    transparentLabel("透明标签7", "分组框2", {104, 48, 16, 16}, "_", {}),
    transparentLabel("透明标签1", "分组框2", {8, 104, 112, 40}, "相对标准偏差\r\n（重复性）S  ",
                     {.align = Centre, .wrap = true}),
    transparentLabel("透明标签8", "分组框2", {96, 128, 16, 16}, "r",
                     {.align = Centre, .font = kSong12, .wrap = true}),
    transparentLabel("透明标签5", "分组框2", {240, 112, 24, 24}, "%",
                     {.align = Centre, .wrap = true}),
    kComputeButton,

    // Readings C1 to C6.
    groupBox("分组框1", nullptr, {296, 40, 272, 312}, "输入值"),
    label("标签3", "分组框1", {72, 16, 168, 32}, "请输依次入试验数据", Centre),
    label("标签4", "分组框1", {64, 56, 48, 32}, "C1", Centre),
    label("标签5", "分组框1", {64, 96, 48, 32}, "C2", Centre),
    label("标签6", "分组框1", {64, 136, 48, 32}, "C3", Centre),
    label("标签7", "分组框1", {64, 176, 48, 32}, "C4", Centre),
    label("标签8", "分组框1", {64, 216, 48, 32}, "C5", Centre),
    label("标签9", "分组框1", {64, 256, 48, 32}, "C6", Centre),
    kReadingBoxes[0],
    kReadingBoxes[1],
    kReadingBoxes[2],
    kReadingBoxes[3],
    kReadingBoxes[4],
    kReadingBoxes[5],
};

// clang-format off
constexpr const char* kFocusOrder[] = {
    kReadingBoxes[0].name,
    kReadingBoxes[1].name,
    kReadingBoxes[2].name,
    kReadingBoxes[3].name,
    kReadingBoxes[4].name,
    kReadingBoxes[5].name,
    kMeanBox.name,
    kDeviationBox.name,
    kComputeButton.name,
    bottom_panel::kExitButton.name,
    bottom_panel::kAboutBox.name,
};
// clang-format on

}  // namespace

// Uses the default calculationPerGroupBox and no sheet function, so all six readings and both
// results make one row of cells.
const PageTable& page() {
    static constexpr PageTable kPage{"测量重复性", kRows, kFocusOrder};
    return kPage;
}

// This handler only routes the click; computeIn reads the boxes, computes and writes the results
// for Calculation::Repeatability.
void computeRepeatability(QWidget& window) { computeIn(window, Calculation::Repeatability); }

}  // namespace tessaril::repeatability_page
