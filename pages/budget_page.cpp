/*
 * Builds the uncertainty-budget page: a component table, a section for the combined and expanded
 * figures, and two buttons. evaluate passes the budget input texts to evaluateBudget, then shows
 * either its fault or its results and rules. takeTypeAFromReadings turns the repeatability page's
 * readings into a Type A component on the first blank table row. Both report through the
 * kRulesText label by way of say.
 */
#include "pages/budget_page.h"

#include <QLabel>
#include <vector>

#include "controls/number_boxes.h"
#include "pages/bottom_panel.h"
#include "pages/budget_sheet.h"
#include "pages/calculators.h"
#include "pages/repeatability_page.h"

namespace tessaril::budget_page {
namespace {

using enum TextAlign;

constexpr TextLook kRightLabel{.align = Right, .font = kSong14};

// clang-format off
constexpr ControlRow kRows[] = {
    groupBox("评定_分组框1", nullptr, {8, 26, 576, 212}, "不确定度分量（各输入量不相关，未计相关性）"),
    kTable,

    groupBox("评定_分组框2", nullptr, {8, 240, 576, 130}, "合成与扩展"),
    transparentLabel("评定_标签1", "评定_分组框2", {4, 16, 34, 24}, "uc", kRightLabel),
    transparentLabel("评定_标签2", "评定_分组框2", {126, 16, 44, 24}, "ν eff", kRightLabel),
    transparentLabel("评定_标签3", "评定_分组框2", {4, 42, 34, 24}, "U", kRightLabel),
    transparentLabel("评定_标签4", "评定_分组框2", {126, 42, 44, 24}, "k95", kRightLabel),
    transparentLabel("评定_标签5", "评定_分组框2", {4, 68, 34, 24}, "U95", kRightLabel),
    transparentLabel("评定_标签6", "评定_分组框2", {126, 68, 44, 24}, "最大", kRightLabel),
    transparentLabel("评定_标签7", "评定_分组框2", {4, 94, 34, 24}, "y", kRightLabel),
    kFigureBoxes[0], kFigureBoxes[1], kFigureBoxes[2], kFigureBoxes[3], kFigureBoxes[4],
    kFigureBoxes[5],
    kResultInput,
    kFigureBoxes[6],
    kEvaluateButton,
    kTypeAButton,
    kRulesText,
};

// The table row by row, each row's inputs then its computed cells; then y,
// the buttons and the figures.
constexpr auto kFocusOrder = [] {
    // The size is right only when kInputs holds each table cell plus kResultInput, and kResults
    // holds each computed cell plus the figure boxes. More writes than that fail constant
    // evaluation, and fewer leave null names at the end.
    std::array<const char*, 2 + kInputs.size() + 2 + kResults.size()> order{};
    std::size_t at = 0;
    order[at++] = bottom_panel::kExitButton.name;
    for (std::size_t row = 0; row < budget::kRows; ++row) {
        for (std::size_t column = 0; column < budget::kColumns; ++column) {
            // cellInput maps a row and column to an index into kInputs, so focus follows the
            // table's reading order whatever order kInputs has.
            order[at++] = kInputs[budget::cellInput(row, static_cast<budget::Column>(column))].name;
        }
        for (std::size_t column = 0; column < budget::kComputedColumns; ++column) {
            order[at++] =
                kResults[budget::computedResult(row, static_cast<budget::Computed>(column))].name;
        }
    }
    order[at++] = kResultInput.name;
    order[at++] = kEvaluateButton.name;
    order[at++] = kTypeAButton.name;
    for (const ResultBoxRow& box : kFigureBoxes) order[at++] = box.name;
    order[at++] = bottom_panel::kAboutBox.name;
    return order;
}();
// clang-format on

void say(QWidget& window, std::string_view text) {
    // If the rules label is not found, the message is dropped without error.
    if (auto* rules = window.findChild<QLabel*>(QString::fromUtf8(kRulesText.name))) {
        writeBoxText(*rules, text);
    }
}

}  // namespace

const PageTable& page() {
    static constexpr PageTable kPage{"不确定度评定", kRows, kFocusOrder, false, makeBudgetSheet};
    return kPage;
}

void evaluate(QWidget& window) {
    const BudgetEvaluation budget = evaluateBudget(inputTextsIn(window, Calculation::Budget));
    if (!budget.fault.empty()) {
        // Nothing computed and nothing cleared: the figures shown stay those
        // of the cells as they were.
        say(window, budget.fault);
        return;
    }
    showResultTextsIn(window, Calculation::Budget, budget.results);
    std::string rules;
    // Joins the rules with newlines, so {"a", "b"} gives "a\nb". With no rules, say gets an empty
    // string.
    for (const std::string& rule : budget.rules) rules += (rules.empty() ? "" : "\n") + rule;
    say(window, rules);
}

void takeTypeAFromReadings(QWidget& window) {
    std::vector<std::string> readings;
    // Boxes that are not found are skipped, but blank boxes still add an empty string, so
    // typeAFromReadings decides what counts as a reading.
    for (const InputBoxRow& box : repeatability_page::kReadingBoxes) {
        if (const auto* reading = window.findChild<QLineEdit*>(QString::fromUtf8(box.name))) {
            readings.push_back(reading->text().toStdString());
        }
    }
    const auto typeA = typeAFromReadings(readings);
    if (!typeA) {
        say(window, "重复性页的读数少于两个，无 A 类分量");
        return;
    }
    // boxNamed's result is cast to InputBox without a check, so each kInputs name used here must
    // belong to an InputBox.
    const auto cell = [&window](std::size_t row, budget::Column column) -> InputBox& {
        return static_cast<InputBox&>(
            boxNamed(window, kInputs[budget::cellInput(row, column)].name));
    };
    // Scans from the top for the first row whose every column is empty and leaves any row with
    // text alone. With rows 1 and 2 used and row 3 blank, row 3 is filled and the message says 第 3
    // 行.
    for (std::size_t row = 0; row < budget::kRows; ++row) {
        bool blank = true;
        for (std::size_t column = 0; column < budget::kColumns; ++column) {
            blank = blank && cell(row, static_cast<budget::Column>(column)).text().isEmpty();
        }
        if (!blank) continue;
        // Each cell as one edit, which Ctrl+Z in it takes back.
        const std::pair<budget::Column, std::string> filled[] = {
            {budget::Name, "重复性"},
            {budget::Type, "A"},
            {budget::Value, typeA->standardDeviation},
            {budget::Divisor, typeA->count}};
        for (const auto& [column, text] : filled) {
            cell(row, column).insertAsOneEdit(QString::fromStdString(text));
        }
        say(window, "第 " + std::to_string(row + 1) + " 行：A 类取自重复性页的 " + typeA->count +
                        " 个读数，s 按 n − 1");
        // Returning here fills at most one row per click; a second click takes the next blank row.
        return;
    }
    say(window, "分量表已满，无空行可填 A 类分量");
}

}  // namespace tessaril::budget_page
