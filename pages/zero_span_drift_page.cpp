/*
 * Lays out page 2 with a results group box holding the zero drift, the span drift and the compute
 * button, and an inputs group box holding the zero and span readings at start and end plus the
 * range. Every row declared in the header is placed here among its labels, and each group box
 * precedes its children. The focus order runs from the exit button through the five inputs, the
 * two results and the button, then to the about box. The click handler passes everything to
 * computeIn.
 */
#include "pages/zero_span_drift_page.h"

#include "pages/bottom_panel.h"
#include "pages/calculators.h"

namespace tessaril::zero_span_drift_page {
namespace {

using enum TextAlign;

// The input captions use right-aligned plain labels ending at x 104 or x 112, just left of the
// boxes at x 120.
constexpr ControlRow kRows[] = {
    // Results.
    groupBox("分组框6", nullptr, {16, 40, 272, 312}, "计算显示值"),
    kZeroDriftBox,
    kSpanDriftBox,
    transparentLabel("透明标签16", "分组框6", {16, 60, 104, 24}, "零点飘移△Zi",
                     {.align = Centre, .wrap = true}),
    transparentLabel("透明标签9", "分组框6", {16, 108, 104, 24}, "量程飘移△Si",
                     {.align = Centre, .wrap = true}),
    transparentLabel("透明标签17", "分组框6", {240, 64, 24, 24}, "%",
                     {.align = Centre, .wrap = true}),
    transparentLabel("透明标签6", "分组框6", {240, 112, 24, 24}, "%",
                     {.align = Centre, .wrap = true}),
    kComputeButton,

    // Zero and span readings at start and end, and the range.
    groupBox("分组框7", nullptr, {296, 40, 272, 312}, "输入值"),
    label("标签19", "分组框7", {72, 16, 168, 32}, "请输依次入试验数据", Centre),
    label("标签18", "分组框7", {16, 56, 88, 32}, "零点示值Z0", Right),
    label("标签17", "分组框7", {16, 96, 88, 32}, "零点示值Zi", Right),
    label("标签16", "分组框7", {24, 136, 80, 32}, "测量示值S0", Right),
    label("标签11", "分组框7", {24, 176, 80, 32}, "测量示值Si", Right),
    label("标签10", "分组框7", {24, 216, 80, 32}, "仪表量程R", Right),
    kZeroStartBox,
    kZeroEndBox,
    kSpanStartBox,
    kSpanEndBox,
    kRangeBox,
};

// clang-format off
constexpr const char* kFocusOrder[] = {
    bottom_panel::kExitButton.name,
    kZeroStartBox.name,
    kZeroEndBox.name,
    kSpanStartBox.name,
    kSpanEndBox.name,
    kRangeBox.name,
    kZeroDriftBox.name,
    kSpanDriftBox.name,
    kComputeButton.name,
    bottom_panel::kAboutBox.name,
};
// clang-format on

}  // namespace

// No sheet function and the default calculationPerGroupBox, so the five inputs and two results
// form one row of cells.
const PageTable& page() {
    static constexpr PageTable kPage{"零点/量程飘移", kRows, kFocusOrder};
    return kPage;
}

// The drift calculation itself runs in computeIn under Calculation::ZeroSpanDrift.
void computeZeroSpanDrift(QWidget& window) { computeIn(window, Calculation::ZeroSpanDrift); }

}  // namespace tessaril::zero_span_drift_page
