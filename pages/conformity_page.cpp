/*
 * Lays out page 5 as two group boxes and handles its judge button: the upper box holds the
 * indication error's limits, uncertainty budget and verdict, and the lower box holds the
 * repeatability and drift limits with their results. The row table places the input and result
 * boxes declared in the header between their labels, so each entry of kInputBoxes and kResultBoxes
 * appears here exactly once. kFocusOrder walks them group box by group box, between the bottom
 * panel's exit button and about box. computeConformity hands the page's input texts to
 * judgeConformity, writes the result texts back, then fills the rule label and the zone chart.
 */
#include "pages/conformity_page.h"

#include <QLabel>

#include "controls/number_boxes.h"
#include "controls/zone_chart.h"
#include "core/conformity.h"
#include "pages/bottom_panel.h"
#include "pages/calculators.h"

namespace tessaril::conformity_page {
namespace {

using enum TextAlign;

// Each of these labels ends at x 116, 4 pixels short of the box it names at x 120, so right
// alignment puts its text beside that box.
constexpr TextLook kRightLabel{.align = Right};
// Used only for the hint about blank inputs, which needs wrapping to fit its 192 by 32 area.
constexpr TextLook kHint{.font = kSong12, .wrap = true, .grey = true};

// clang-format off
constexpr ControlRow kRows[] = {
    // The indication error: its limit and uncertainties, the budget, the verdict.
    groupBox("判定_分组框1", nullptr, {8, 30, 576, 226}, "示值误差判定"),
    transparentLabel("判定_标签1", "判定_分组框1", {4, 22, 112, 26}, "最大允许误差±", kRightLabel),
    transparentLabel("判定_标签2", "判定_分组框1", {4, 54, 112, 26}, "标准器 U", kRightLabel),
    transparentLabel("判定_标签3", "判定_分组框1", {4, 86, 112, 26}, "包含因子 k", kRightLabel),
    transparentLabel("判定_标签4", "判定_分组框1", {4, 118, 112, 26}, "分辨力 δ", kRightLabel),
    transparentLabel("判定_标签5", "判定_分组框1", {186, 22, 16, 26}, "%", {}),
    transparentLabel("判定_标签6", "判定_分组框1", {8, 150, 192, 32},
                     "空白：k 取 2，分辨力不计，限值不判定。U 与读数同单位。", kHint),
    kInputBoxes[0], kInputBoxes[1], kInputBoxes[2], kInputBoxes[3],
    kJudgeButton,

    transparentLabel("判定_标签7", "判定_分组框1", {204, 22, 88, 26}, "示值误差△C", kRightLabel),
    transparentLabel("判定_标签8", "判定_分组框1", {204, 52, 88, 26}, "A类分量", kRightLabel),
    transparentLabel("判定_标签9", "判定_分组框1", {204, 82, 88, 26}, "标准器分量", kRightLabel),
    transparentLabel("判定_标签10", "判定_分组框1", {204, 112, 88, 26}, "分辨力分量", kRightLabel),
    transparentLabel("判定_标签11", "判定_分组框1", {204, 142, 88, 26}, "合成 uc", kRightLabel),
    transparentLabel("判定_标签12", "判定_分组框1", {204, 172, 88, 26}, "扩展 U95", kRightLabel),
    transparentLabel("判定_标签13", "判定_分组框1", {374, 22, 16, 26}, "%", {}),
    transparentLabel("判定_标签14", "判定_分组框1", {374, 52, 16, 26}, "%", {}),
    transparentLabel("判定_标签15", "判定_分组框1", {374, 82, 16, 26}, "%", {}),
    transparentLabel("判定_标签16", "判定_分组框1", {374, 112, 16, 26}, "%", {}),
    transparentLabel("判定_标签17", "判定_分组框1", {374, 142, 16, 26}, "%", {}),
    transparentLabel("判定_标签18", "判定_分组框1", {374, 172, 16, 26}, "%", {}),
    kResultBoxes[0], kResultBoxes[1], kResultBoxes[2], kResultBoxes[3], kResultBoxes[4],
    kResultBoxes[5],

    transparentLabel("判定_标签19", "判定_分组框1", {392, 18, 176, 18}, "结论", {}),
    kResultBoxes[6],
    kZoneChart,
    kRuleText,

    // The repeatability and the drifts against their limits.
    groupBox("判定_分组框2", nullptr, {8, 258, 576, 106}, "重复性与漂移判定"),
    transparentLabel("判定_标签20", "判定_分组框2", {4, 20, 112, 26}, "重复性限", kRightLabel),
    transparentLabel("判定_标签21", "判定_分组框2", {4, 47, 112, 26}, "零点漂移限", kRightLabel),
    transparentLabel("判定_标签22", "判定_分组框2", {4, 74, 112, 26}, "量程漂移限", kRightLabel),
    transparentLabel("判定_标签23", "判定_分组框2", {186, 20, 16, 26}, "%", {}),
    transparentLabel("判定_标签24", "判定_分组框2", {186, 47, 16, 26}, "%", {}),
    transparentLabel("判定_标签25", "判定_分组框2", {186, 74, 16, 26}, "%", {}),
    transparentLabel("判定_标签26", "判定_分组框2", {204, 20, 88, 26}, "重复性 Sr", kRightLabel),
    transparentLabel("判定_标签27", "判定_分组框2", {204, 47, 88, 26}, "零点漂移△Z", kRightLabel),
    transparentLabel("判定_标签28", "判定_分组框2", {204, 74, 88, 26}, "量程漂移△S", kRightLabel),
    transparentLabel("判定_标签29", "判定_分组框2", {374, 20, 16, 26}, "%", {}),
    transparentLabel("判定_标签30", "判定_分组框2", {374, 47, 16, 26}, "%", {}),
    transparentLabel("判定_标签31", "判定_分组框2", {374, 74, 16, 26}, "%", {}),
    kInputBoxes[4], kInputBoxes[5], kInputBoxes[6],
    kResultBoxes[7], kResultBoxes[8], kResultBoxes[9], kResultBoxes[10], kResultBoxes[11],
    kResultBoxes[12],
};

// Tab goes through the four budget inputs, the judge button and the first group box's seven
// results, including its verdict, before reaching the second group box. kRuleText and kZoneChart
// are left out, so Tab never stops on them.
constexpr const char* kFocusOrder[] = {
    bottom_panel::kExitButton.name,
    kInputBoxes[0].name, kInputBoxes[1].name, kInputBoxes[2].name, kInputBoxes[3].name,
    kJudgeButton.name,
    kResultBoxes[0].name, kResultBoxes[1].name, kResultBoxes[2].name, kResultBoxes[3].name,
    kResultBoxes[4].name, kResultBoxes[5].name, kResultBoxes[6].name,
    kInputBoxes[4].name, kInputBoxes[5].name, kInputBoxes[6].name,
    kResultBoxes[7].name, kResultBoxes[8].name, kResultBoxes[9].name, kResultBoxes[10].name,
    kResultBoxes[11].name, kResultBoxes[12].name,
    bottom_panel::kAboutBox.name,
};
// clang-format on

}  // namespace

// calculationPerGroupBox and sheet keep their defaults, so pages/sheet_rows.h gives this page a
// single row of cells covering both group boxes.
const PageTable& page() {
    static constexpr PageTable kPage{"符合性判定", kRows, kFocusOrder};
    return kPage;
}

void computeConformity(QWidget& window) {
    // The texts are gathered and shown under Calculation::Conformity. The judgement carries the
    // result texts together with a rule, an optional note and the chart's marks.
    const ConformityJudgement judgement =
        judgeConformity(inputTextsIn(window, Calculation::Conformity));
    showResultTextsIn(window, Calculation::Conformity, judgement.results);

    // The rule is always written, and a non-empty note goes on its own line below it: rule R with
    // note N gives "R\nN", and with no note gives just "R".
    std::string explanation = judgement.rule;
    if (!judgement.note.empty()) explanation += "\n" + judgement.note;
    // The label is found by its row name. If findChild returns null, the explanation is dropped
    // without any error, and the result boxes are already written by then.
    if (auto* rule = window.findChild<QLabel*>(QString::fromUtf8(kRuleText.name))) {
        writeBoxText(*rule, explanation);
    }
    // The chart is looked up the same way, and a missing chart leaves the marks unshown.
    if (auto* chart = window.findChild<ZoneChart*>(QString::fromUtf8(kZoneChart.name))) {
        chart->showMarks(judgement.marks);
    }
}

}  // namespace tessaril::conformity_page
