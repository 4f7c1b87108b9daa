#include "controls/number_boxes.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QValidator>
#include <algorithm>
#include <iterator>
#include <limits>

#include "controls/look.h"
#include "controls/sheet_row.h"
#include "core/default_ignorable.h"
#include "core/numbers.h"

namespace tessaril {
namespace {

// Settings both kinds of number box share.
void setUpNumberBox(QLineEdit& box, QColor background) {
    box.setFont(fontFor(kNumberFont));
    box.setAlignment(Qt::AlignCenter);
    box.setFrame(true);
    box.setMaxLength(std::numeric_limits<int>::max());
    box.setFocusPolicy(Qt::StrongFocus);
    QPalette colours = box.palette();
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Text, Qt::black);
    box.setPalette(colours);
}

// A typed character passes when it is a control character (below 32, or 127,
// which the Delete key sends) or part of a decimal. Everything else is dropped,
// whatever its category: invisible marks, private-use characters and each half
// of a surrogate pair alike, so the box never holds more than it shows.
bool passesDecimalFilter(QChar c) {
    const char16_t code = c.unicode();
    return code < 32 || code == 127 || (code >= u'0' && code <= u'9') || code == u'-' ||
           code == u'.';
}

bool passesDecimalFilter(const QString& typed) {
    return std::ranges::all_of(typed, [](QChar c) { return passesDecimalFilter(c); });
}

QString keepDecimalCharacters(const QString& typed) {
    QString kept;
    std::ranges::copy_if(typed, std::back_inserter(kept),
                         [](QChar c) { return passesDecimalFilter(c); });
    return kept;
}

// A character that shows nothing: a zero-width space, joiner, direction mark,
// variation selector, soft hyphen, filler, tag or byte-order mark from a web
// page, a PDF or a spreadsheet would otherwise split or hide a number the box
// still shows whole. Format characters outside Unicode's default-ignorable set
// (the interlinear annotation marks, say) go too.
bool isInvisible(char32_t code) {
    return isDefaultIgnorable(code) || QChar::category(code) == QChar::Other_Format;
}

// Calls keep(start, length) for each run of text that is not an invisible
// character, a surrogate pair counting as one character.
template <typename Keep>
void forEachShownPart(const QString& text, Keep keep) {
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width =
            (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2
                                                                                               : 1;
        const char32_t code =
            width == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (!isInvisible(code)) keep(i, width);
        i += width;
    }
}

QString withoutInvisibleCharacters(const QString& text) {
    QString kept;
    forEachShownPart(text, [&](qsizetype at, qsizetype width) {
        kept.append(QStringView(text).sliced(at, width));
    });
    return kept;
}

// Every text that enters an input box passes here. Pastes, drops and
// middle-clicks lose their invisible characters before they reach the line
// edit, so that its undo history stays whole; this catches whatever else
// would bring one in.
class InvisibleCharacterFilter : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override {
        QString kept;
        int keptBeforeCursor = 0;
        forEachShownPart(text, [&](qsizetype at, qsizetype width) {
            kept.append(QStringView(text).sliced(at, width));
            if (at < cursor) keptBeforeCursor += static_cast<int>(width);
        });
        if (kept.size() != text.size()) {
            text = kept;
            cursor = keptBeforeCursor;
        }
        return Acceptable;
    }
};

// Ends the box's current undo step, so that the next edit is undone on its
// own, as Qt's own paste does: the line edit ends a step when the caret moves
// or the box is cleared. An empty box is cleared; otherwise the caret steps
// away and back. There must be no selection, which the step would drop.
void endUndoStep(QLineEdit& box) {
    if (box.text().isEmpty()) {
        box.clear();
        return;
    }
    const int at = box.cursorPosition();
    box.setCursorPosition(at > 0 ? at - 1 : at + 1);
    box.setCursorPosition(at);
}

// The action of the line edit's standard menu with this text, in whatever
// language the menu is shown (a shortcut follows a tab).
QAction* standardAction(const QMenu& menu, const char* text) {
    const QString shown = QLineEdit::tr(text);
    for (QAction* action : menu.actions()) {
        if (action->text().section(u'\t', 0, 0) == shown) return action;
    }
    return nullptr;
}

// Makes the menu's action run `act` instead of the line edit's own slot.
template <typename Act>
void reroute(QMenu& menu, const char* text, InputBox& box, Act act) {
    if (QAction* action = standardAction(menu, text)) {
        QObject::disconnect(action, &QAction::triggered, &box, nullptr);
        QObject::connect(action, &QAction::triggered, &box, act);
    }
}

// The standard menu, then the box's own actions, shown where asked.
void showContextMenu(QLineEdit& box, QMenu* menu, const QContextMenuEvent& event) {
    if (!box.actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(box.actions());
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event.globalPos());
}

std::string boxText(const QLineEdit& box) { return box.text().toStdString(); }

}  // namespace

InputBox::InputBox(QWidget* parent) : QLineEdit(parent) {
    setUpNumberBox(*this, Qt::white);
    setValidator(new InvisibleCharacterFilter(this));
}

void InputBox::pasteText(const QString& text) {
    const QString shown = withoutInvisibleCharacters(text);
    if (sheetRow_ != nullptr && sheetRow_->pasteRange(*this, shown)) return;
    insertAsOneEdit(shown);
}

void InputBox::insertAsOneEdit(const QString& text) {
    // Removing a selection ends the step before by itself.
    if (!hasSelectedText()) endUndoStep(*this);
    insert(withoutInvisibleCharacters(text));
    endUndoStep(*this);
}

void InputBox::setSheetRow(SheetRow* row) { sheetRow_ = row; }

void InputBox::undoEdit() {
    if (sheetRow_ == nullptr || !sheetRow_->undoRangePaste(*this)) undo();
}

void InputBox::redoEdit() {
    if (sheetRow_ == nullptr || !sheetRow_->redoRangePaste(*this)) redoStep();
}

void InputBox::redoStep() {
    redo();
    if (cursorPosition() > text().size()) setCursorPosition(static_cast<int>(text().size()));
}

void InputBox::pasteFrom(QClipboard::Mode mode) {
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (!text.isEmpty() || hasSelectedText()) pasteText(text);
}

void InputBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the selection on X11, as in any line edit.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Undo)) {
        undoEdit();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        redoEdit();
        event->accept();
        return;
    }
    if (takesText_ || passesDecimalFilter(event->text())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Whatever the modifiers, the line edit gets the key without its text: a
    // shortcut (copy, paste, undo, ...) still acts, and nothing is typed.
    QKeyEvent keyOnly(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), QString(),
                      event->isAutoRepeat(), quint16(event->count()), event->device());
    QLineEdit::keyPressEvent(&keyOnly);
    event->accept();
}

void InputBox::inputMethodEvent(QInputMethodEvent* event) {
    if (takesText_ || passesDecimalFilter(event->commitString())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(keepDecimalCharacters(event->commitString()),
                             event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void InputBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    reroute(*menu, "&Undo", *this, [this] { undoEdit(); });
    reroute(*menu, "&Redo", *this, [this] { redoEdit(); });
    reroute(*menu, "&Paste", *this, [this] { pasteFrom(QClipboard::Clipboard); });
    showContextMenu(*this, menu, *event);
}

void InputBox::dropEvent(QDropEvent* event) {
    const QString text = withoutInvisibleCharacters(event->mimeData()->text());
    if (sheetRow_ != nullptr && sheetRow_->pasteRange(*this, text)) {
        // Whether filled or refused, the dragged cells stay where they came from.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    QMimeData shown;
    shown.setText(text);
    QDropEvent cleaned(event->position(), event->possibleActions(), &shown, event->buttons(),
                       event->modifiers(), event->type());
    cleaned.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&cleaned);
    event->setDropAction(cleaned.dropAction());
    event->setAccepted(cleaned.isAccepted());
}

void InputBox::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (event->button() != Qt::MiddleButton || !clipboard.supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    // The line edit's own middle-click paste, through the filter.
    deselect();
    pasteFrom(QClipboard::Selection);
    event->accept();
}

ResultBox::ResultBox(QWidget* parent) : QLineEdit(parent) {
    setUpNumberBox(*this, QColor(0xEC, 0xEC, 0xEC));
    setReadOnly(true);
    connect(this, &QLineEdit::cursorPositionChanged, this, &ResultBox::restartCaretBlink);
    connect(this, &QLineEdit::selectionChanged, this, &ResultBox::restartCaretBlink);
}

void ResultBox::contextMenuEvent(QContextMenuEvent* event) {
    showContextMenu(*this, createStandardContextMenu(), *event);
}

void ResultBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!caretShown_) return;
    const QRect around = cursorRect();
    QPainter painter(this);
    painter.fillRect(QRect(around.center().x(), around.top(), 1, around.height()),
                     palette().color(QPalette::Text));
}

void ResultBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    restartCaretBlink();
}

void ResultBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    caretBlink_.stop();
    caretShown_ = false;
    update();
}

void ResultBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() != caretBlink_.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    caretShown_ = !caretShown_;
    update();
}

void ResultBox::restartCaretBlink() {
    if (!hasFocus()) return;
    caretShown_ = true;
    const int flashTime = QApplication::cursorFlashTime();
    if (flashTime > 0) {
        caretBlink_.start(flashTime / 2, this);
    } else {
        caretBlink_.stop();
    }
    update();
}

double readBoxNumber(const QLineEdit& box) { return textToNumber(boxText(box)); }

void writeBoxText(QLineEdit& box, std::string_view text) {
    box.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // Show the start of a long text; the rest is reached by scrolling.
    box.setCursorPosition(0);
    box.repaint();
}

void writeBoxText(QLabel& label, std::string_view text) {
    label.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    label.repaint();
}

QLineEdit& boxNamed(const QWidget& root, const char* name) {
    auto* box = root.findChild<QLineEdit*>(QString::fromUtf8(name));
    if (box == nullptr) qFatal("No box named %s", name);
    return *box;
}

}  // namespace tessaril
