/*
 * Lays out the common-functions tab: five small calculators (power, square root, natural
 * logarithm, natural antilogarithm and logarithm to a base), each with its own group box, input
 * boxes, result box and compute button, plus marks set over the group box titles. page() returns
 * the tab's table with calculationPerGroupBox set, so calculationName names each calculator after
 * the first word of its group box title. Each click handler runs its own Calculation through
 * computeIn, which reads and writes the boxes kCalculators lists for it.
 */
#include "pages/common_functions_page.h"

#include "pages/bottom_panel.h"
#include "pages/calculators.h"

namespace tessaril::common_functions_page {
namespace {

using enum TextAlign;

// The titles keep runs of spaces, as in "求平方根 Z＝   X", and the √ label's y of −8 raises it above
// its group box's top edge to where that title runs.
constexpr ControlRow kRows[] = {
    // The group boxes, and the marks laid over their titles.
    transparentLabel("透明标签23", nullptr, {304, 192, 16, 24}, "a",
                     {.align = Right, .font = kSong14}),
    groupBox("分组框14", nullptr, {200, 192, 176, 176}, "求通用对数 t＝log  b   "),
    groupBox("分组框13", nullptr, {392, 192, 176, 176}, "求反自然对数 Z＝lnx   "),
    transparentLabel("透明标签31", nullptr, {288, 32, 24, 16}, "—", {.align = Right}),
    groupBox("分组框12", nullptr, {392, 40, 176, 144}, "求自然对数 Z＝lnx   "),
    groupBox("分组框11", nullptr, {200, 40, 176, 144}, "求平方根 Z＝   X"),
    transparentLabel("透明标签18", nullptr, {88, 32, 16, 16}, "y", {.font = kSong12}),
    groupBox("分组框10", nullptr, {8, 40, 176, 328}, "求次方 Z＝X   "),

    // Power.
    power::kResultBox,
    transparentLabel("透明标签19", "分组框10", {16, 68, 16, 24}, "x", {.align = Right}),
    power::kBaseBox,
    transparentLabel("透明标签22", "分组框10", {16, 108, 16, 24}, "y", {.align = Right}),
    power::kExponentBox,
    power::kComputeButton,
    transparentLabel("透明标签13", "分组框10", {16, 208, 152, 112},
                     "说明：\r\n"
                     "　1.输入要计算的数值后按对应的计算键，数据就算出来了！\r\n"
                     "　2.在计算结果中如果有数值比较长，显示窗口显示不全，"
                     "可以用鼠标点击显示窗口，长按左键向右拖动就可以看清全部数值了！",
                     {.font = kSong12, .wrap = true, .grey = true}),

    // Square root.
    square_root::kResultBox,
    transparentLabel("透明标签24", "分组框11", {80, -8, 16, 24}, "√",
                     {.align = Right, .font = kSong14}),
    transparentLabel("透明标签26", "分组框11", {8, 68, 16, 24}, "x", {.align = Right}),
    square_root::kInputBox,
    square_root::kComputeButton,

    // Natural logarithm.
    natural_log::kResultBox,
    transparentLabel("透明标签30", "分组框12", {8, 68, 16, 24}, "x", {.align = Right}),
    natural_log::kInputBox,
    natural_log::kComputeButton,

    // Natural antilogarithm.
    natural_antilog::kResultBox,
    transparentLabel("透明标签28", "分组框13", {16, 64, 16, 24}, "Z", {.align = Right}),
    natural_antilog::kInputBox,
    natural_antilog::kComputeButton,

    // Logarithm to a base.
    log_base::kResultBox,
    transparentLabel("透明标签25", "分组框14", {8, 64, 16, 24}, "a", {.align = Right}),
    log_base::kBaseBox,
    transparentLabel("透明标签27", "分组框14", {8, 96, 16, 24}, "b", {.align = Right}),
    log_base::kValueBox,
    log_base::kComputeButton,
};

// clang-format off
constexpr const char* kFocusOrder[] = {
    bottom_panel::kExitButton.name,
    bottom_panel::kAboutBox.name,
    power::kResultBox.name,
    power::kComputeButton.name,
    power::kBaseBox.name,
    power::kExponentBox.name,
    square_root::kResultBox.name,
    square_root::kComputeButton.name,
    square_root::kInputBox.name,
    natural_log::kComputeButton.name,
    natural_log::kInputBox.name,
    natural_log::kResultBox.name,
    natural_antilog::kInputBox.name,
    natural_antilog::kResultBox.name,
    natural_antilog::kComputeButton.name,
    log_base::kBaseBox.name,
    log_base::kResultBox.name,
    log_base::kComputeButton.name,
    log_base::kValueBox.name,
};
// clang-format on

}  // namespace

// A function-local static constexpr table, so every call returns the same object;
// calculationPerGroupBox makes calculationName append the group box title's first word, giving
// names such as "常用函数计算 · 求次方".
const PageTable& page() {
    static constexpr PageTable kPage{.tabText = "常用函数计算",
                                     .rows = kRows,
                                     .focusOrder = kFocusOrder,
                                     .calculationPerGroupBox = true};
    return kPage;
}

// Each handler only passes its Calculation to computeIn, which finds the boxes by name below the
// window, so the handler needs no knowledge of them.
void computePower(QWidget& window) { computeIn(window, Calculation::Power); }

void computeSquareRoot(QWidget& window) { computeIn(window, Calculation::SquareRoot); }

void computeNaturalLog(QWidget& window) { computeIn(window, Calculation::NaturalLog); }

void computeNaturalAntilog(QWidget& window) { computeIn(window, Calculation::NaturalAntilog); }

void computeLogBase(QWidget& window) { computeIn(window, Calculation::LogBase); }

}  // namespace tessaril::common_functions_page
