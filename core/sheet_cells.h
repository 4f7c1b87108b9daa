// Cells of a spreadsheet range as text: how spreadsheets put a copied range
// on the clipboard (cells separated by tabs, rows by line ends, usually with a
// final line end), and a row of box texts put there for them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaril {

// The cells of text, row by row. Line ends are LF, CRLF or CR; one final line
// end closes the last row. A text without tab or line end is one cell.
std::vector<std::string_view> splitSheetCells(std::string_view text);

// The same cells, row by row: a block copied from a spreadsheet keeps its
// rows, each with as many cells as it has tabs and one more.
std::vector<std::vector<std::string_view>> splitSheetRows(std::string_view text);

// The cell without the spaces around it (ASCII, no-break and ideographic).
std::string_view trimCellSpaces(std::string_view cell);

// Whether the whole cell reads as one number, the way a box reads its text.
bool readsAsNumberInFull(std::string_view cell);

// One row of cells, tab-separated and ending in lineEnd.
std::string sheetRowText(std::span<const std::string> cells, std::string_view lineEnd);

// Rows of cells, each as sheetRowText writes it.
std::string sheetTableText(std::span<const std::vector<std::string>> rows,
                           std::string_view lineEnd);

// Rows of cells as one HTML table, each cell as sheetRowHtml writes it.
std::string sheetTableHtml(std::span<const std::vector<std::string>> rows);

// One row of cells as an HTML table. A cell holding a plain decimal
// ("-12.50") carries its number and its count of decimals, so that a
// spreadsheet keeps it a number shown the same; any other cell is text.
std::string sheetRowHtml(std::span<const std::string> cells);

}  // namespace tessaril
