// Spreadsheet ranges as clipboard text: splitting into cells, which cells read
// as numbers, and a row of texts put back as text and as an HTML table.
#include "core/sheet_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/default_ignorable.h"

using namespace tessaril;

namespace {

using Cells = std::vector<std::string_view>;

// One clipboard text, the cells splitSheetCells must give for it, and how splitSheetRows must
// group them.
struct SplitCase {
    const char* name;
    std::string_view text;
    Cells cells;
    std::vector<std::size_t> rowSizes;  // the cells of each row, in order
};

// LF, CRLF and a lone CR each end a row, and tabs separate cells. Only one final line end is
// dropped, so "7\n\n\n" keeps two blank rows. Empty text is one empty cell, and spaces are not
// trimmed.
const SplitCase kSplits[] = {
    {"single value", "10.0", {"10.0"}, {1}},
    {"single cell with its line end", "10.0\n", {"10.0"}, {1}},
    {"empty text", "", {""}, {1}},
    {"column, LF", "10.0\n10.1\n9.9\n", {"10.0", "10.1", "9.9"}, {1, 1, 1}},
    {"column, CRLF", "10.0\r\n10.1\r\n9.9\r\n", {"10.0", "10.1", "9.9"}, {1, 1, 1}},
    {"column, CR", "10.0\r10.1\r", {"10.0", "10.1"}, {1, 1}},
    {"column without a final line end", "10.0\n10.1", {"10.0", "10.1"}, {1, 1}},
    {"row", "10.0\t10.1\t9.9\n", {"10.0", "10.1", "9.9"}, {3}},
    {"block, row by row", "1\t2\t3\r\n4\t5\t6\r\n", {"1", "2", "3", "4", "5", "6"}, {3, 3}},
    {"empty cells kept", "1\t\t3\n\n5\t\n", {"1", "", "3", "", "5", ""}, {3, 1, 2}},
    {"blank last cell of a column", "10.0\n\n", {"10.0", ""}, {1, 1}},
    {"only one final line end dropped", "7\n\n\n", {"7", "", ""}, {1, 1, 1}},
    {"spaces stay in the cells", " 1 \t 2\n", {" 1 ", " 2"}, {2}},
};

TEST(SheetCells, SplitsRowByRow) {
    for (const SplitCase& split : kSplits) {
        EXPECT_EQ(splitSheetCells(split.text), split.cells) << split.name;
        // The same cells, each row keeping its own.
        Cells joined;
        std::vector<std::size_t> sizes;
        // The rows run together in order must give exactly splitSheetCells' cells, and each row
        // must have its listed size.
        for (const auto& row : splitSheetRows(split.text)) {
            joined.insert(joined.end(), row.begin(), row.end());
            sizes.push_back(row.size());
        }
        EXPECT_EQ(joined, split.cells) << split.name;
        EXPECT_EQ(sizes, split.rowSizes) << split.name;
    }
}

// Rows of cells, as a budget is copied: each row's text as one row's, and
// one HTML table with a <tr> per row.
TEST(SheetCells, TableIsItsRowsOneAfterTheOther) {
    const std::vector<std::vector<std::string>> rows{{"分量", "值"}, {"标准器", "0.10"}, {"U95"}};
    // Cells are joined by tabs, and every row ends with the line end given, the last row too. A
    // row of one cell has no tab.
    EXPECT_EQ(sheetTableText(rows, "\r\n"), "分量\t值\r\n标准器\t0.10\r\nU95\r\n");
    const std::string html = sheetTableHtml(rows);
    // "<table><tr>" found where "<table>" is means the first row starts right after the table tag.
    EXPECT_EQ(html.find("<table><tr>"), html.find("<table>"));
    std::size_t count = 0;
    // Searching on from at + 1 finds each "<tr>" once, so count is the number of rows written.
    for (std::size_t at = html.find("<tr>"); at != std::string::npos;
         at = html.find("<tr>", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, rows.size());
    // The "0.10" cell goes out as a number kept at two decimals, as in the HTML cell cases below.
    EXPECT_NE(html.find("sdval=\"0.10\" sdnum=\"1033;0;0.00\""), std::string::npos);
}

// ASCII spaces, no-break spaces U+00A0 and ideographic spaces U+3000 go at both ends. Spaces
// inside stay, and a cell of only spaces becomes empty.
TEST(SheetCells, TrimsSpacesOfEveryKindAroundTheCell) {
    EXPECT_EQ(trimCellSpaces("  10.0 "), "10.0");
    EXPECT_EQ(trimCellSpaces("\u00A0\u30001 2\u3000 \u00A0"), "1 2");
    EXPECT_EQ(trimCellSpaces("   "), "");
    EXPECT_EQ(trimCellSpaces("12 mm"), "12 mm");
}

TEST(SheetCells, ReadsAsNumberOnlyWhenTheNumberTakesTheWholeCell) {
    // Accepted forms include a leading dot or plus, e, E or d exponents, fullwidth digits, leading
    // zeros and the minus sign U+2212.
    for (const std::string_view number :
         {"10.0", "-0.5", ".5", "+3", "1e5", "1.5E-3", "2d3", "１２.５", "0", "007", "\u22125"}) {
        EXPECT_TRUE(readsAsNumberInFull(number)) << number;
    }
    // Rejected forms include thousands separators, units, incomplete numbers or exponents, a
    // second dot, an inner space, inf, nan, hex, a percent sign and a trailing tab.
    for (const std::string_view other : {"1,234.5", "12 mm", "N/A", "", "-", ".", "1e", "1e+",
                                         "10.0.1", "1 2", "inf", "nan", "0x10", "5%", "1\t"}) {
        EXPECT_FALSE(readsAsNumberInFull(other)) << other;
    }
}

TEST(SheetCells, RowTextIsTabSeparatedWithTheLineEndGiven) {
    const std::vector<std::string> cells{"10.0", "", "9.9", "10.00", "1.41"};
    // An empty cell stays as nothing between two tabs, and the line end follows the last cell.
    EXPECT_EQ(sheetRowText(cells, "\n"), "10.0\t\t9.9\t10.00\t1.41\n");
    EXPECT_EQ(sheetRowText(cells, "\r\n"), "10.0\t\t9.9\t10.00\t1.41\r\n");
    EXPECT_EQ(sheetRowText(std::vector<std::string>{"x"}, "\n"), "x\n");
    // A box that took a cell with its line end shows a space there; one box stays one cell.
    const std::vector<std::string> withLineEnds{"10.0\r\n", "9\t9", "1.41"};
    // CR and LF in "10.0\r\n" each become a space, giving "10.0  ". The tab inside "9\t9" becomes
    // a space, so the box stays one cell.
    EXPECT_EQ(sheetRowText(withLineEnds, "\n"), "10.0  \t9 9\t1.41\n");
    // The HTML row contains no tab at all for these cells.
    EXPECT_EQ(sheetRowHtml(withLineEnds).find('\t'), std::string::npos);
}

// A cell's text and the exact <td> that sheetRowHtml must write for it.
struct HtmlCellCase {
    const char* text;
    const char* cell;
};

// Plain decimals become numbers showing as many decimals; anything else is text.
const HtmlCellCase kHtmlCells[] = {
    {"10.00",
     R"(<td sdval="10.00" sdnum="1033;0;0.00" style="mso-number-format:'0.00'">10.00</td>)"},
    {"-3.5", R"(<td sdval="-3.5" sdnum="1033;0;0.0" style="mso-number-format:'0.0'">-3.5</td>)"},
    {"120", R"(<td sdval="120" sdnum="1033;0;0" style="mso-number-format:'0'">120</td>)"},
    {"0.05", R"(<td sdval="0.05" sdnum="1033;0;0.00" style="mso-number-format:'0.00'">0.05</td>)"},
    {"-0.00", R"(<td sdnum="1033;0;@" style="mso-number-format:'\@'">-0.00</td>)"},
    {".5", R"(<td sdnum="1033;0;@" style="mso-number-format:'\@'">.5</td>)"},
    {"007", R"(<td sdnum="1033;0;@" style="mso-number-format:'\@'">007</td>)"},
    {"1.797693134862e+308",
     R"(<td sdnum="1033;0;@" style="mso-number-format:'\@'">1.797693134862e+308</td>)"},
    {"-1.#IND", R"(<td sdnum="1033;0;@" style="mso-number-format:'\@'">-1.#IND</td>)"},
    {"", R"(<td sdnum="1033;0;@" style="mso-number-format:'\@'"></td>)"},
    {"<a&b\">",
     R"(<td sdnum="1033;0;@" style="mso-number-format:'\@'">&lt;a&amp;b&quot;&gt;</td>)"},
};

TEST(SheetCells, HtmlRowKeepsWhatEachCellShows) {
    // Only plain decimals get sdval and a format with as many decimals, as "-3.5" gets 0.0.
    // Negative zero, a missing integer digit, leading zeros, exponent form, error text and empty
    // cells go out as text, with <, &, " and > escaped.
    std::vector<std::string> texts;
    std::string cells;
    for (const HtmlCellCase& cell : kHtmlCells) {
        texts.emplace_back(cell.text);
        cells += cell.cell;
        // Each cell alone must come out wrapped in <tr>. After the loop, all the cells must appear
        // in one row, in order, inside a single table on a page that declares UTF-8.
        const std::string one = sheetRowHtml(std::vector<std::string>{cell.text});
        EXPECT_NE(one.find(std::string("<tr>") + cell.cell + "</tr>"), std::string::npos)
            << cell.text << "\n"
            << one;
    }
    const std::string row = sheetRowHtml(texts);
    EXPECT_NE(row.find("<table><tr>" + cells + "</tr></table>"), std::string::npos) << row;
    EXPECT_NE(row.find("charset=utf-8"), std::string::npos);
}

// Each range of the set, its ends and the code points just outside them.
TEST(DefaultIgnorable, HoldsExactlyTheUnicodeSet) {
    // Each pair is an inclusive first and last code point. No two ranges touch, so every neighbour
    // checked below lies outside the set.
    const std::pair<char32_t, char32_t> ranges[] = {
        {0x00AD, 0x00AD},   {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},
        {0x17B4, 0x17B5},   {0x180B, 0x180F}, {0x200B, 0x200F},   {0x202A, 0x202E},
        {0x2060, 0x206F},   {0x3164, 0x3164}, {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
        {0xE0000, 0xE0FFF},
    };
    for (const auto& [first, last] : ranges) {
        const auto at = static_cast<unsigned>(first);
        EXPECT_TRUE(isDefaultIgnorable(first)) << std::hex << at;
        EXPECT_TRUE(isDefaultIgnorable(last)) << std::hex << at;
        // The midpoint rounds down, so for 0x115F to 0x1160 it is 0x115F. For a single point, all
        // three checks test the same code point.
        EXPECT_TRUE(isDefaultIgnorable(first + (last - first) / 2)) << std::hex << at;
        // One below the first and one above the last must not count, which catches an off-by-one
        // at either end.
        EXPECT_FALSE(isDefaultIgnorable(first - 1)) << std::hex << at;
        EXPECT_FALSE(isDefaultIgnorable(last + 1)) << std::hex << at;
    }
    // Characters a cell shows or spaces it by must never count as ignorable: digits, e, minus,
    // ASCII, ideographic and no-break spaces, a fullwidth digit, a CJK character, an emoji, tab
    // and the last code point.
    for (const char32_t shown : {U'0', U'e', U'-', U' ', U'\u3000', U'\uFF15', U'中', U'\U0001F600',
                                 U'\t', U'\u00A0', U'\U0010FFFF'}) {
        EXPECT_FALSE(isDefaultIgnorable(shown)) << std::hex << static_cast<unsigned>(shown);
    }
}

}  // namespace
