/*
 * Turns a pasted range of spreadsheet cells into edits of a row's input boxes, and copies the row
 * out as a table. pasteRange splits the text, finds the receiving box among the inputs, then
 * either refuses with a warning or fills the boxes in order. fill records the boxes it reached in
 * lastPaste_, so Ctrl+Z or Ctrl+Shift+Z in any of them undoes or redoes them all. Any other edit
 * of an input clears that record, unless replaying_ marks the change as the row's own.
 */
#include "controls/sheet_row.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <algorithm>
#include <string>

#include "controls/number_boxes.h"
#include "core/sheet_cells.h"

namespace tessaril {
namespace {

// Where a long cell is cut short in a message.
constexpr qsizetype kShownCellLength = 20;

#ifdef Q_OS_WIN
// Line end of the clipboard text; CRLF on Windows.
constexpr std::string_view kLineEnd = "\r\n";
#else
constexpr std::string_view kLineEnd = "\n";
#endif

// The splitter works on UTF-8, so each cell view is copied into a QString while utf8 is still
// alive.
QStringList cellsOf(const QString& text) {
    const std::string utf8 = text.toStdString();
    QStringList cells;
    for (const std::string_view cell : splitSheetCells(utf8)) {
        cells << QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
    }
    return cells;
}

std::string trimmed(const QString& cell) { return std::string(trimCellSpaces(cell.toStdString())); }

// Matches a held pointer to this very box; a destroyed box reads as null and never matches.
auto isBox(const InputBox& box) {
    return [&box](const QPointer<InputBox>& held) { return held == &box; };
}

}  // namespace

// open() shows the warning window-modal and returns at once; the box deletes itself when closed.
void SheetRow::refuse(QWidget& window, const QString& why) {
    auto* box =
        new QMessageBox(QMessageBox::Warning, window.windowTitle(), why, QMessageBox::Ok, &window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

std::optional<std::size_t> SheetRow::inputIndex(const InputBox& box) const {
    const auto at = std::ranges::find_if(inputs_, isBox(box));
    if (at == inputs_.end()) return std::nullopt;
    return static_cast<std::size_t>(at - inputs_.begin());
}

SheetRow::SheetRow(std::vector<InputBox*> inputs, std::vector<QLineEdit*> results, QWidget& area)
    : QObject(&area), area_(&area) {
    for (InputBox* input : inputs) {
        inputs_.emplace_back(input);
        input->setSheetRow(this);
        // Any other change to a box ends what Ctrl+Z would take back as a whole.
        connect(input, &QLineEdit::textChanged, this, [this] {
            if (!replaying_) lastPaste_.reset();
        });
    }
    results_.assign(results.begin(), results.end());
}

bool SheetRow::covers(const QWidget* widget) const {
    return widget != nullptr && area_ != nullptr && area_->isAncestorOf(widget);
}

bool SheetRow::pasteRange(InputBox& into, const QString& text) {
    const QStringList cells = cellsOf(text);
    // A single cell returns false, leaving it to an ordinary paste; so does a box that is not one
    // of the inputs.
    if (cells.size() < 2) return false;
    const auto from = inputIndex(into);
    if (!from) return false;
    if (const QString why = refusal(cells, *from); !why.isEmpty()) {
        refuse(*into.window(), why);
    } else {
        fill(cells, *from);
    }
    return true;
}

QString SheetRow::refusal(const QStringList& cells, std::size_t from) const {
    // With 5 inputs and from 3, room is 2, so a paste of 3 cells is refused.
    const auto room = static_cast<qsizetype>(inputs_.size() - from);
    if (cells.size() > room) {
        return QStringLiteral("粘贴了 %1 个单元格，但从此框起只有 %2 个输入框，未粘贴。")
            .arg(cells.size())
            .arg(room);
    }
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const std::string cell = trimmed(cells[i]);
        // An empty cell passes and will empty its box.
        if (cell.empty() || readsAsNumberInFull(cell)) continue;
        QString shown = cells[i].trimmed();
        if (shown.size() > kShownCellLength) shown = shown.left(kShownCellLength) + u'…';
        return QStringLiteral("第 %1 个单元格“%2”不是数，未粘贴。").arg(i + 1).arg(shown);
    }
    return {};
}

void SheetRow::fill(const QStringList& cells, std::size_t from) {
    RangePaste paste;
    // Keeps the textChanged handler from clearing lastPaste_ while the row edits its own boxes.
    replaying_ = true;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        InputBox* box = inputs_[from + static_cast<std::size_t>(i)];
        if (box == nullptr) continue;
        paste.filled.emplace_back(box);
        const QString cell = QString::fromStdString(trimmed(cells[i]));
        // A box that already holds the cell counts as filled, so Ctrl+Z in it undoes the paste. It
        // is left out of changed, because an undo there would take back an older edit.
        if (box->text() == cell) continue;
        box->selectAll();
        box->insertAsOneEdit(cell);
        paste.changed.emplace_back(box);
    }
    replaying_ = false;
    lastPaste_ = paste;
}

bool SheetRow::replay(const InputBox& in, bool undone) {
    // Acts only on a recorded paste that is not yet in the asked state, and only when called from
    // a box it filled.
    if (!lastPaste_ || lastPaste_->undone == undone ||
        std::ranges::none_of(lastPaste_->filled, isBox(in))) {
        return false;
    }
    replaying_ = true;
    for (InputBox* box : lastPaste_->changed) {
        if (box == nullptr) continue;
        if (undone) {
            box->undo();
        } else {
            box->redoStep();
        }
    }
    replaying_ = false;
    lastPaste_->undone = undone;
    return true;
}

bool SheetRow::undoRangePaste(const InputBox& in) { return replay(in, true); }

bool SheetRow::redoRangePaste(const InputBox& in) { return replay(in, false); }

void SheetRow::copyToClipboard() const {
    std::vector<std::string> texts;
    // Inputs are widened to QLineEdit pointers so both lists share one loop.
    for (const auto& boxes :
         {std::vector<QPointer<QLineEdit>>(inputs_.begin(), inputs_.end()), results_}) {
        for (const QLineEdit* box : boxes) {
            if (box != nullptr) texts.push_back(box->text().toStdString());
        }
    }
    putOnClipboard({texts});
}

void SheetRow::putOnClipboard(const std::vector<std::vector<std::string>>& rows) {
    auto* table = new QMimeData;
    table->setText(QString::fromStdString(sheetTableText(rows, kLineEnd)));
    table->setHtml(QString::fromStdString(sheetTableHtml(rows)));
    QGuiApplication::clipboard()->setMimeData(table);
}

}  // namespace tessaril
