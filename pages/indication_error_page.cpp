/*
 * Lays out page 1 as a results group box on the left and an inputs group box on the right. The
 * left box holds the mean box, the error box and the compute button; the right box holds the three
 * reading boxes, the standard value box and the range box. The rows declared in the header are
 * placed here among their labels, and each group box comes before its children, as the table
 * requires. The click handler does nothing itself and passes the whole calculation to computeIn.
 */
#include "pages/indication_error_page.h"

#include "pages/bottom_panel.h"
#include "pages/calculators.h"

namespace tessaril::indication_error_page {
namespace {

using enum TextAlign;

// The "_" label at (104, 48) lies just above the right end of the "平均值 C" label, over its C.
constexpr ControlRow kRows[] = {
    // Results.
    groupBox("分组框4", nullptr, {16, 40, 272, 312}, "计算显示值"),
    kMeanBox,
    kErrorBox,
    transparentLabel("透明标签11", "分组框4", {48, 64, 64, 24}, "平均值 C",
                     {.align = Centre, .wrap = true}),
    transparentLabel("透明标签10", "分组框4", {104, 48, 16, 16}, "_", {}),
    transparentLabel("透明标签12", "分组框4", {24, 104, 96, 32}, "示值误差△C", {}),
    transparentLabel("透明标签2", "分组框4", {240, 112, 24, 24}, "%",
                     {.align = Centre, .wrap = true}),
    kComputeButton,

    // Readings C1 to C3, standard value and range.
    groupBox("分组框5", nullptr, {296, 40, 272, 312}, "输入值"),
    label("标签15", "分组框5", {72, 16, 168, 32}, "请输依次入试验数据", Centre),
    label("标签14", "分组框5", {64, 56, 48, 32}, "C1", Centre),
    label("标签13", "分组框5", {64, 96, 48, 32}, "C2", Centre),
    label("标签12", "分组框5", {64, 136, 48, 32}, "C3", Centre),
    transparentLabel("透明标签14", "分组框5", {48, 176, 56, 32}, "标准值", {.align = Right}),
    transparentLabel("透明标签15", "分组框5", {24, 216, 80, 32}, "仪表量程R", {.align = Right}),
    kReadingBoxes[0],
    kReadingBoxes[1],
    kReadingBoxes[2],
    kStandardValueBox,
    kRangeBox,
};

// clang-format off
constexpr const char* kFocusOrder[] = {
    bottom_panel::kExitButton.name,
    kReadingBoxes[0].name,
    kReadingBoxes[1].name,
    kReadingBoxes[2].name,
    kStandardValueBox.name,
    kRangeBox.name,
    kMeanBox.name,
    kComputeButton.name,
    kErrorBox.name,
    bottom_panel::kAboutBox.name,
};
// clang-format on

}  // namespace

// Built once as a static constexpr table. It has no sheet function and keeps the default
// calculationPerGroupBox, so its input and result boxes form one row of cells.
const PageTable& page() {
    static constexpr PageTable kPage{"示值误差", kRows, kFocusOrder};
    return kPage;
}

// Reading the boxes, computing and writing the results are all done by computeIn for
// Calculation::IndicationError; the page only routes the click.
void computeIndicationError(QWidget& window) { computeIn(window, Calculation::IndicationError); }

}  // namespace tessaril::indication_error_page
