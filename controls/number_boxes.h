// The two kinds of number box and the steps that read and write them.
#pragma once

#include <QBasicTimer>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <string_view>

class QLabel;

namespace tessaril {

class SheetRow;

// White, bold, centred edit box that lets through only digits, "-" and "."
// when typed, with or without modifier keys (unless made to take text, as a
// budget's name cell). Pasted, dropped and
// middle-clicked text keeps every character that shows and loses those that
// show nothing (Unicode's default-ignorable characters and format
// characters), so the box reads what it shows. The context menu of either kind
// of box ends with the actions added to the box.
class InputBox : public QLineEdit {
    Q_OBJECT
public:
    explicit InputBox(QWidget* parent = nullptr);

    // Where pasted, dropped and middle-clicked text enters, its invisible
    // characters dropped: a range of spreadsheet cells goes to the box's sheet
    // row, if it has one; any other text is inserted as one edit, which Ctrl+Z
    // undoes.
    void pasteText(const QString& text);
    // Replaces the selection with text, its invisible characters dropped, as
    // one edit that Ctrl+Z undoes.
    void insertAsOneEdit(const QString& text);
    // Ctrl+Z and Ctrl+Shift+Z, from the keyboard or the menu: right after a
    // range paste, they act on every box it filled.
    void undoEdit();
    void redoEdit();
    // The line edit's redo, with the caret kept within the text: Qt's may
    // leave it one past the end, where the next character typed would come
    // after a space.
    void redoStep();

    void setSheetRow(SheetRow* row);
    // Lets any typed text through, not only a decimal's characters.
    void setTakesText(bool takesText) { takesText_ = takesText; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void pasteFrom(QClipboard::Mode mode);

    QPointer<SheetRow> sheetRow_;
    bool takesText_ = false;
};

// Read-only but focusable, selectable and scrollable; light grey background.
class ResultBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ResultBox(QWidget* parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A read-only line edit hides its caret; this box draws its own.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void restartCaretBlink();

    QBasicTimer caretBlink_;
    bool caretShown_ = false;
};

// The box's text read as a number (an empty box reads 0).
double readBoxNumber(const QLineEdit& box);

// Replace a result box's or a label's text (UTF-8).
void writeBoxText(QLineEdit& box, std::string_view text);
void writeBoxText(QLabel& label, std::string_view text);

// The box with this objectName below root; handlers find their boxes by name.
QLineEdit& boxNamed(const QWidget& root, const char* name);

}  // namespace tessaril
