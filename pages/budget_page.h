// Page 6, "不确定度评定": a whole uncertainty budget, one row per input
// quantity, evaluated as core/budget.h describes; the rows come from typing,
// from a block pasted from a spreadsheet, or, for a Type A row, from the
// repeatability page's readings.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/budget.h"
#include "pages/page_tables.h"

namespace tessaril::budget_page {

// Click handler of the page's "评定" button: evaluates the budget and shows
// its figures and the rules applied; with a bad cell, only says which row and why.
void evaluate(QWidget& window);
// Click handler that puts the repeatability page's readings into the first
// empty row as a Type A component: s with n − 1, and n.
void takeTypeAFromReadings(QWidget& window);

inline constexpr const char* kTableName = "评定_分量表";

// The table's columns: its six input cells in core's order, then the
// three computed ones.
inline constexpr std::size_t kColumns =
    std::size_t{budget::kColumns} + std::size_t{budget::kComputedColumns};
struct Column {
    std::string_view key;  // in the cell's objectName: "评定_分量表_3_除数"
    const char* title;     // the heading, and in the cell's screen-reader name
    int left;
    int width;
};
inline constexpr Column kTableColumns[kColumns] = {
    {"分量", "分量", 20, 84},
    {"类型", "类型", 104, 30},
    {"值", "值", 134, 62},
    {"除数", "除数或次数", 196, 66},
    {"灵敏系数", "灵敏系数", 262, 56},
    {"自由度", "自由度", 318, 46},
    {"u", "u(xi)", 364, 62},
    {"cu", "|ci|u(xi)", 426, 62},
    {"ν", "νi", 488, 48},
};
inline constexpr int kRowHeight = 17;

namespace detail {

// A name made at compile time, held where the rows can point at it.
struct Text {
    char bytes[96]{};
};

// The parts run together, the number in decimal.
constexpr Text joined(std::string_view before, std::string_view separator, std::size_t number,
                      std::string_view between, std::string_view after) {
    Text text;
    std::size_t at = 0;
    for (const char ch : before) text.bytes[at++] = ch;
    for (const char ch : separator) text.bytes[at++] = ch;
    char digits[4]{};
    std::size_t count = 0;
    for (std::size_t n = number; n != 0 || count == 0; n /= 10) {
        digits[count++] = static_cast<char>('0' + n % 10);
    }
    while (count != 0) text.bytes[at++] = digits[--count];
    for (const char ch : between) text.bytes[at++] = ch;
    for (const char ch : after) text.bytes[at++] = ch;
    return text;
}

// "评定_分量表_3_除数" and "第 3 行 除数或次数", row by row.
inline constexpr auto kCellNames = [] {
    std::array<Text, budget::kRows * kColumns> names{};
    for (std::size_t row = 0; row < budget::kRows; ++row) {
        for (std::size_t column = 0; column < kColumns; ++column) {
            names[row * kColumns + column] =
                joined(kTableName, "_", row + 1, "_", kTableColumns[column].key);
        }
    }
    return names;
}();
inline constexpr auto kCellReaderNames = [] {
    std::array<Text, budget::kRows * kColumns> names{};
    for (std::size_t row = 0; row < budget::kRows; ++row) {
        for (std::size_t column = 0; column < kColumns; ++column) {
            names[row * kColumns + column] =
                joined("第 ", "", row + 1, " 行 ", kTableColumns[column].title);
        }
    }
    return names;
}();

constexpr Rect cellPlace(std::size_t row, std::size_t column) {
    return {kTableColumns[column].left, static_cast<int>(row) * kRowHeight,
            kTableColumns[column].width, kRowHeight};
}

}  // namespace detail

inline constexpr InputBoxRow kResultInput =
    inputBox("评定_测量结果", "评定_分组框2", {40, 94, 84, 24}, "测量结果 y");

// The calculation's input boxes in core's order: y, then each row's cells.
inline constexpr auto kInputs = [] {
    std::array<InputBoxRow, boxCounts(Calculation::Budget).inputs> rows{};
    rows[budget::kResultInput] = kResultInput;
    for (std::size_t row = 0; row < budget::kRows; ++row) {
        for (std::size_t column = 0; column < budget::kColumns; ++column) {
            const std::size_t cell = row * kColumns + column;
            const bool words =
                column == budget::Name || column == budget::Type || column == budget::Divisor;
            rows[budget::cellInput(row, static_cast<budget::Column>(column))] = {
                {detail::kCellNames[cell].bytes, kTableName, detail::cellPlace(row, column)},
                detail::kCellReaderNames[cell].bytes,
                kSong12,
                words};
        }
    }
    return rows;
}();
// The table's own input cells, row by row.
inline constexpr std::span<const InputBoxRow> kInputCells{kInputs.begin() + budget::kFirstCell,
                                                          kInputs.end()};

// The budget's figures, in core's order.
inline constexpr std::array kFigureBoxes{
    resultBox("评定_合成标准不确定度", "评定_分组框2", {40, 16, 84, 24}, "合成标准不确定度 uc"),
    resultBox("评定_有效自由度", "评定_分组框2", {172, 16, 60, 24}, "有效自由度 ν eff"),
    resultBox("评定_扩展不确定度", "评定_分组框2", {40, 42, 84, 24}, "扩展不确定度 U k=2"),
    resultBox("评定_包含因子95", "评定_分组框2", {172, 42, 60, 24}, "包含因子 k95"),
    resultBox("评定_扩展不确定度95", "评定_分组框2", {40, 68, 84, 24}, "扩展不确定度 U95"),
    ResultBoxRow{{"评定_最大分量", "评定_分组框2", {172, 68, 124, 24}}, "最大分量", kSong14},
    ResultBoxRow{{"评定_结果表述", "评定_分组框2", {128, 94, 168, 24}}, "结果表述", kSong14},
};
static_assert(kFigureBoxes.size() == budget::kResults);

// The calculation's result boxes in core's order: the figures, then each
// row's computed cells.
inline constexpr auto kResults = [] {
    std::array<ResultBoxRow, boxCounts(Calculation::Budget).results> rows{};
    std::ranges::copy(kFigureBoxes, rows.begin());
    for (std::size_t row = 0; row < budget::kRows; ++row) {
        for (std::size_t computed = 0; computed < budget::kComputedColumns; ++computed) {
            const std::size_t column = budget::kColumns + computed;
            const std::size_t cell = row * kColumns + column;
            rows[budget::computedResult(row, static_cast<budget::Computed>(computed))] = {
                {detail::kCellNames[cell].bytes, kTableName, detail::cellPlace(row, column)},
                detail::kCellReaderNames[cell].bytes,
                kSong12};
        }
    }
    return rows;
}();
inline constexpr std::span<const ResultBoxRow> kComputedCells{kResults.begin() + budget::kResults,
                                                              kResults.end()};

inline constexpr auto kColumnHeads = [] {
    std::array<ColumnHead, kColumns> heads{};
    for (std::size_t column = 0; column < kColumns; ++column) {
        // The boxes sit inside the scrolled area's frame.
        heads[column] = {kTableColumns[column].title, kTableColumns[column].left + 2,
                         kTableColumns[column].width};
    }
    return heads;
}();

inline constexpr BoxTableRow kTable =
    boxTable(kTableName, "评定_分组框1", {4, 14, 568, 194}, kColumnHeads, kInputCells,
             kComputedCells, kRowHeight, 10);

inline constexpr ButtonRow kEvaluateButton =
    button("评定_按钮", "评定_分组框2", {300, 12, 64, 28}, "评定", kSong16Bold, evaluate);
inline constexpr ButtonRow kTypeAButton =
    button("评定_A类取自读数", "评定_分组框2", {368, 12, 204, 28}, "A 类取自重复性页读数", kSong14,
           takeTypeAFromReadings);

// The rules applied, or why nothing was computed.
inline constexpr TransparentLabelRow kRulesText = transparentLabel(
    "评定_规则说明", "评定_分组框2", {300, 42, 272, 86}, "", {.font = kSong12, .wrap = true});

const PageTable& page();

}  // namespace tessaril::budget_page
