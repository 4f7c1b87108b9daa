/*
 * Lets the budget table be pasted into as a block of cells and copied out as a spreadsheet. The
 * constructor gives SheetRow the table's input cells and every result box, each found by name on
 * the page. It also adds a page-wide paste shortcut that sends a block to the first row's name
 * cell. pasteRange decides what a paste is: a single column pasted into a 值 cell goes to
 * pasteReadings, and anything else is checked whole by refusal before fill writes a cell.
 * copyToClipboard reads the same boxes back through their rows' names.
 */
#include "pages/budget_sheet.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <string>

#include "controls/number_boxes.h"
#include "core/sheet_cells.h"
#include "pages/budget_page.h"

namespace tessaril {
namespace {

using budget_page::kColumns;

// Finds each row's widget by name and static_casts it to Box without a check, so every row given
// must name a widget of that type; the rows' order is kept.
template <typename Box, typename Rows>
std::vector<Box*> boxesNamed(QWidget& page, const Rows& rows) {
    std::vector<Box*> boxes;
    for (const auto& row : rows) boxes.push_back(&static_cast<Box&>(boxNamed(page, row.name)));
    return boxes;
}

// The figures first, then each row's computed cells, in the order kResults holds them.
std::vector<QLineEdit*> resultBoxes(QWidget& page) {
    return boxesNamed<QLineEdit>(page, budget_page::kResults);
}

std::string textOf(const QWidget& page, const char* name) {
    return boxNamed(page, name).text().toStdString();
}

}  // namespace

BudgetSheet::BudgetSheet(QWidget& page)
    : SheetRow(boxesNamed<InputBox>(page, budget_page::kInputCells), resultBoxes(page), page),
      page_(&page) {
    // Ctrl+V with the focus on the page but in no input box (one takes its own
    // paste first) pastes a block from the first row.
    auto* paste = new QAction(this);
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    page.addAction(paste);
    connect(paste, &QAction::triggered, this, [this] {
        const QString text = QGuiApplication::clipboard()->text();
        // A text of fewer than two cells is left alone, and nothing happens once the page is gone,
        // since the QPointer page_ is then null.
        if (page_ == nullptr || splitSheetCells(text.toStdString()).size() < 2) return;
        // The block always starts at the first row's name cell, whichever widget on the page held
        // the focus.
        auto& first = static_cast<InputBox&>(
            boxNamed(*page_, budget_page::kInputs[budget::cellInput(0, budget::Name)].name));
        first.pasteText(text);
    });
}

SheetRow* makeBudgetSheet(QWidget& page) { return new BudgetSheet(page); }

bool BudgetSheet::pasteRange(InputBox& into, const QString& text) {
    const std::string utf8 = text.toStdString();
    std::vector<QStringList> rows;
    // cells counts every cell over all rows, so two lines of one cell each still make a block.
    qsizetype cells = 0;
    for (const auto& row : splitSheetRows(utf8)) {
        QStringList& pasted = rows.emplace_back();
        for (const std::string_view cell : row) {
            pasted << QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
        }
        cells += pasted.size();
    }
    const auto at = inputIndex(into);
    // Returning false declines the paste when it is a single cell or when `into` is not one of the
    // table's input cells.
    if (cells < 2 || !at) return false;
    // Input indices run row by row, budget::kColumns to a row, so the quotient is the table row;
    // with six input columns, index 14 lies in row 2, counted from 0.
    const std::size_t first = *at / budget::kColumns;
    const bool oneColumn =
        std::ranges::all_of(rows, [](const QStringList& row) { return row.size() == 1; });
    // Only a one-column block aimed at a 值 cell counts as readings; the same column pasted into
    // any other cell takes the block path and fills each row's name cell.
    if (oneColumn && *at % budget::kColumns == budget::Value) {
        pasteReadings(into, rows, first);
        return true;
    }
    // The whole block is checked before anything is written, so a refused paste changes no cell;
    // true is still returned, so the paste counts as handled.
    if (const QString why = refusal(rows, first); !why.isEmpty()) {
        refuse(*into.window(), why);
        return true;
    }
    // Each pasted row fills its table row's input cells; a short one empties the rest.
    QStringList filled;
    for (const QStringList& row : rows) {
        for (std::size_t column = 0; column < budget::kColumns; ++column) {
            const auto cell = static_cast<qsizetype>(column);
            // Padding each row to budget::kColumns texts keeps every pasted row aligned to the
            // first column of its own table row in the flat list.
            filled << (cell < row.size() ? row[cell] : QString());
        }
    }
    // The block is written from the target row's first cell, not from the cell that received the
    // paste.
    fill(filled, first * budget::kColumns);
    return true;
}

void BudgetSheet::pasteReadings(InputBox& into, const std::vector<QStringList>& rows,
                                std::size_t row) {
    std::vector<std::string> readings;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString& cell = rows[i].front();
        // Blank readings are kept as empty strings; a non-blank reading that does not read as a
        // number in full drops the whole paste, and the message gives its 1-based position.
        const std::string reading(trimCellSpaces(cell.toStdString()));
        if (!reading.empty() && !readsAsNumberInFull(reading)) {
            refuse(
                *into.window(),
                QStringLiteral("第 %1 个读数“%2”不是数，未粘贴。").arg(i + 1).arg(cell.trimmed()));
            return;
        }
        readings.push_back(reading);
    }
    // An empty result is the case the message reports: fewer than two readings.
    const auto typeA = typeAFromReadings(readings);
    if (!typeA) {
        refuse(*into.window(), QStringLiteral("读数少于两个，无 A 类分量，未粘贴。"));
        return;
    }
    // The row's name is kept, its type becomes A, and s and n come from the readings.
    const QString name =
        boxNamed(*page_, budget_page::kInputs[budget::cellInput(row, budget::Name)].name).text();
    // The four texts go to the row's name, type, value and divisor cells in that order; the
    // sensitivity and degrees-of-freedom columns are not in the list.
    fill({name, QStringLiteral("A"), QString::fromStdString(typeA->standardDeviation),
          QString::fromStdString(typeA->count)},
         row * budget::kColumns);
}

QString BudgetSheet::refusal(const std::vector<QStringList>& rows, std::size_t first) const {
    // room counts the table rows from `first` down; pasting 3 rows when `first` is the table's
    // last row gives room 1 and a refusal.
    const std::size_t room = budget::kRows - first;
    if (rows.size() > room) {
        return QStringLiteral("粘贴了 %1 行，但从第 %2 行起分量表只有 %3 行，未粘贴。")
            .arg(rows.size())
            .arg(first + 1)
            .arg(room);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QStringList& row = rows[i];
        // A row may be shorter than the input columns but not longer; the cells it lacks are
        // emptied when the table is filled.
        if (row.size() > static_cast<qsizetype>(budget::kColumns)) {
            return QStringLiteral("粘贴的第 %1 行有 %2 个单元格，分量表只有 %3 列输入，未粘贴。")
                .arg(i + 1)
                .arg(row.size())
                .arg(budget::kColumns);
        }
        for (qsizetype cell = 0; cell < row.size(); ++cell) {
            const auto column = static_cast<budget::Column>(cell);
            // Each cell is checked against the column its position in the row would fill; the
            // first cell that fails stops the check, and that column's heading goes into the
            // message.
            if (budgetCellTakes(column, row[cell].toStdString())) continue;
            return QStringLiteral("粘贴的第 %1 行“%2”不能填入“%3”列，未粘贴。")
                .arg(i + 1)
                .arg(row[cell].trimmed())
                .arg(QString::fromUtf8(budget_page::kTableColumns[column].title));
        }
    }
    return {};
}

void BudgetSheet::copyToClipboard() const {
    // Nothing is copied once the page has been destroyed.
    if (page_ == nullptr) return;
    const QWidget& page = *page_;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string>& heads = rows.emplace_back();
    // The heading line holds every column title, the input and the computed columns alike.
    for (const auto& column : budget_page::kTableColumns) heads.emplace_back(column.title);
    for (std::size_t row = 0; row < budget::kRows; ++row) {
        std::vector<std::string> line;
        bool filled = false;
        for (std::size_t column = 0; column < budget::kColumns; ++column) {
            const auto cell = static_cast<budget::Column>(column);
            line.push_back(textOf(page, budget_page::kInputs[budget::cellInput(row, cell)].name));
            filled = filled || !line.back().empty();
        }
        // A row whose input cells are all empty is skipped together with its computed cells, so a
        // budget of three components copies as three lines.
        if (!filled) continue;
        for (std::size_t column = 0; column < budget::kComputedColumns; ++column) {
            const auto cell = static_cast<budget::Computed>(column);
            line.push_back(
                textOf(page, budget_page::kResults[budget::computedResult(row, cell)].name));
        }
        rows.push_back(std::move(line));
    }
    // The figures, each named as for a screen reader; the largest component
    // and the statement only when shown.
    for (std::size_t figure = 0; figure < budget::kResults; ++figure) {
        const ResultBoxRow& box = budget_page::kFigureBoxes[figure];
        std::string shown = textOf(page, box.name);
        // Figures up to the 95 % expanded uncertainty are always copied, even when empty.
        if (figure > budget::Expanded95 && shown.empty()) continue;
        // Each figure line has two cells, its screen-reader name and its shown text, unlike the
        // longer component lines.
        rows.push_back({box.accessibleName, std::move(shown)});
    }
    putOnClipboard(rows);
}

}  // namespace tessaril
