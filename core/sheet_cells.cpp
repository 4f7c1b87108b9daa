/*
 * Reads text copied from a spreadsheet as rows and cells, and writes rows of box texts back as
 * tab-separated text or as an HTML table. Splitting returns views into the given text, so that
 * text must outlive the rows and cells. On the text path, sheetTableText calls sheetRowText for
 * each row, and each cell is flattened by shownInOneCell first. On the HTML path, sheetRowHtml
 * hands a one-row table to sheetTableHtml, which flattens each cell and passes it to htmlCell.
 * htmlCell marks a plain decimal as a number with its count of decimals, and anything else as
 * text.
 */
#include "core/sheet_cells.h"

#include <algorithm>
#include <optional>

#include "core/number_prefix.h"

namespace tessaril {
namespace {

// The ASCII space, the no-break space U+00A0 and the ideographic space U+3000, each as its UTF-8
// bytes.
constexpr std::string_view kCellSpaces[] = {" ", "\u00A0", "\u3000"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The decimals shown by a plain decimal: an optional minus, an integer part
// without leading zeros and an optional fraction. Nothing for other texts,
// and for a negative zero, which a spreadsheet would show without its sign.
std::optional<std::size_t> plainDecimals(std::string_view text) {
    // The sign is taken off first, so the tests below see only digits and a point: "-12.50" gives
    // 2, "0.5" gives 1, and "007", "12.", ".5" and "-0.00" give nothing.
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    // With no point, find gives npos, which is clamped to the size, so whole is the entire text
    // and fraction is empty.
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = text.substr(std::min(point + 1, text.size()));
    const bool wholeOk = !whole.empty() && std::ranges::all_of(whole, isDigit) &&
                         (whole.size() == 1 || whole.front() != '0');
    const bool fractionOk =
        point == text.size() || (!fraction.empty() && std::ranges::all_of(fraction, isDigit));
    if (!wholeOk || !fractionOk) return std::nullopt;
    // This runs on the text without its sign, so "-0.0" counts as zero and is turned away by the
    // next line.
    const bool zero = std::ranges::all_of(text, [](char c) { return c == '0' || c == '.'; });
    if (negative && zero) return std::nullopt;
    return fraction.size();
}

std::string htmlEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// A table cell as the three common spreadsheets read it: sdval and sdnum for
// one, mso-number-format for the others ("@" is text).
std::string htmlCell(const std::string& text) {
    std::string format = "@";
    std::string value;
    if (const auto decimals = plainDecimals(text)) {
        // For example, 2 decimals give "0.00" and 0 decimals give "0"; only these number cells get
        // an sdval.
        format = *decimals == 0 ? "0" : "0." + std::string(*decimals, '0');
        value = " sdval=\"" + text + "\"";
    }
    // The text format "@" is written as "\@" inside mso-number-format, while sdnum carries it
    // bare.
    return "<td" + value + " sdnum=\"1033;0;" + format + "\" style=\"mso-number-format:'" +
           (format == "@" ? "\\@" : format) + "'\">" + htmlEscaped(text) + "</td>";
}

// A box shows a tab or line end in its text (a single cell pasted with its
// line end keeps it) as a space; so does its cell, or the row would split there.
std::string shownInOneCell(std::string text) {
    // Every byte below 0x20 becomes a space, including tab, CR and LF, so a cell can never start a
    // new column or row.
    std::ranges::replace_if(
        text, [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return text;
}

}  // namespace

std::vector<std::vector<std::string_view>> splitSheetRows(std::string_view text) {
    // Only one final line end is removed: "a\n\n" gives the rows ["a"] and [""].
    if (text.ends_with("\r\n")) {
        text.remove_suffix(2);
    } else if (text.ends_with('\n') || text.ends_with('\r')) {
        text.remove_suffix(1);
    }
    // The loop runs on to i == size, so the last cell is always pushed, and an empty text gives
    // one row holding one empty cell.
    std::vector<std::vector<std::string_view>> rows(1);
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\t' && text[i] != '\n' && text[i] != '\r') continue;
        rows.back().push_back(text.substr(start, i - start));
        // This is decided before a CRLF is skipped. For "1\t2\r\n3" it gives the rows ["1","2"]
        // and ["3"].
        const bool lineEnd = i < text.size() && text[i] != '\t';
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        if (lineEnd) rows.emplace_back();
        start = i + 1;
    }
    return rows;
}

std::vector<std::string_view> splitSheetCells(std::string_view text) {
    std::vector<std::string_view> cells;
    // The rows are joined in order, so their boundaries are lost.
    for (const auto& row : splitSheetRows(text)) cells.insert(cells.end(), row.begin(), row.end());
    return cells;
}

std::string_view trimCellSpaces(std::string_view cell) {
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view space : kCellSpaces) {
            if (cell.starts_with(space)) {
                cell.remove_prefix(space.size());
                trimmed = true;
            }
            if (cell.ends_with(space)) {
                cell.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    return cell;
}

bool readsAsNumberInFull(std::string_view cell) {
    const std::optional<NumberPrefix> prefix = readNumberPrefix(cell);
    // Only true when the number prefix spans every byte, so "12abc" is false even though it starts
    // with a number.
    return prefix.has_value() && prefix->length == cell.size();
}

std::string sheetRowText(std::span<const std::string> cells, std::string_view lineEnd) {
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) row += '\t';
        row += shownInOneCell(cells[i]);
    }
    // Every row ends in lineEnd, the last one too, so a table ends with one line end.
    return row.append(lineEnd);
}

std::string sheetTableText(std::span<const std::vector<std::string>> rows,
                           std::string_view lineEnd) {
    std::string table;
    for (const auto& row : rows) table += sheetRowText(row, lineEnd);
    return table;
}

std::string sheetTableHtml(std::span<const std::vector<std::string>> rows) {
    std::string html =
        "<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">"
        "</head><body><!--StartFragment--><table>";
    for (const auto& row : rows) {
        html += "<tr>";
        // The cell is flattened before htmlCell sees it, so "1\n" becomes "1 ", which is not a
        // plain decimal and is written as text.
        for (const std::string& cell : row) html += htmlCell(shownInOneCell(cell));
        html += "</tr>";
    }
    return html + "</table><!--EndFragment--></body></html>\n";
}

std::string sheetRowHtml(std::span<const std::string> cells) {
    // The span is copied into a vector so that the one-row case can go through sheetTableHtml.
    const std::vector<std::string> row(cells.begin(), cells.end());
    return sheetTableHtml({&row, 1});
}

}  // namespace tessaril
