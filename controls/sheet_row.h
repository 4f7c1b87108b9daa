// A calculation's boxes as one row of a spreadsheet: its input boxes in the
// order a pasted range fills them, then its result boxes. A range of cells
// pasted into one of the inputs fills it and those after it, all or nothing;
// the row's texts go to the clipboard as one row of cells.
#pragma once

#include <QObject>
#include <QPointer>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QWidget;

namespace tessaril {

class InputBox;

class SheetRow : public QObject {
    Q_OBJECT
public:
    // Joins the input boxes to the row; area is the part of the window the row
    // covers (its page, or the group box of one calculator).
    SheetRow(std::vector<InputBox*> inputs, std::vector<QLineEdit*> results, QWidget& area);
    ~SheetRow() override = default;

    // A range of two or more cells pasted into `into`: fills it and the inputs
    // after it, one cell each (an empty cell empties its box), as one edit;
    // or, when there are more cells than boxes or a cell is not a number in
    // full, changes nothing and says why in a message. False, and nothing
    // done, for a single value.
    virtual bool pasteRange(InputBox& into, const QString& text);
    // Right after a range paste (or its undoing) and no other change to its
    // boxes, undoes (redoes) it in every box it filled; false otherwise.
    bool undoRangePaste(const InputBox& in);
    bool redoRangePaste(const InputBox& in);

    // Puts the texts of the inputs, then the results, on the clipboard as one
    // row of cells: tab-separated text with a final line end (CRLF on
    // Windows) and an HTML table.
    virtual void copyToClipboard() const;

    bool covers(const QWidget* widget) const;

protected:
    // Puts the cells into the inputs from the one at `from` on, as one edit
    // that Ctrl+Z in any of them takes back.
    void fill(const QStringList& cells, std::size_t from);
    // Where `box` stands among the inputs; nothing when it is not one.
    std::optional<std::size_t> inputIndex(const InputBox& box) const;
    // Why nothing was pasted, in a message over the window.
    static void refuse(QWidget& window, const QString& why);
    // Rows of cells on the clipboard as text and as an HTML table.
    static void putOnClipboard(const std::vector<std::vector<std::string>>& rows);

private:
    // Why the cells cannot fill the inputs from the one at `from`; empty if they can.
    QString refusal(const QStringList& cells, std::size_t from) const;
    bool replay(const InputBox& in, bool undone);

    struct RangePaste {
        std::vector<QPointer<InputBox>> filled;   // every box a cell went into
        std::vector<QPointer<InputBox>> changed;  // those whose text it changed
        bool undone = false;
    };

    std::vector<QPointer<InputBox>> inputs_;
    std::vector<QPointer<QLineEdit>> results_;
    QPointer<QWidget> area_;
    std::optional<RangePaste> lastPaste_;
    bool replaying_ = false;
};

}  // namespace tessaril
