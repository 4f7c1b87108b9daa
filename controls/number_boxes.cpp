#include "controls/number_boxes.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QValidator>
#include <algorithm>
#include <iterator>
#include <limits>

#include "controls/look.h"
#include "core/numbers.h"
#include "core/reading.h"

namespace tessaril {
namespace {

// Settings both kinds of number box share.
void setUpNumberBox(QLineEdit& box, QColor background) {
    box.setFont(songFont(20, true));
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

// Every text that enters an input box, however it comes, passes here: a
// zero-width space, direction mark, soft hyphen or byte-order mark from a web
// page or a PDF would otherwise split or hide a number the box still shows
// whole. The typed filter never lets them in; this catches pastes and drops.
class InvisibleCharacterFilter : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override {
        QString kept;
        int keptBeforeCursor = cursor;
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype width =
                (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                    ? 2
                    : 1;
            const char32_t code =
                width == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
            if (QChar::category(code) == QChar::Other_Format) {
                if (i < cursor) keptBeforeCursor -= static_cast<int>(width);
            } else {
                kept.append(QStringView(text).sliced(i, width));
            }
            i += width;
        }
        if (kept.size() != text.size()) {
            text = kept;
            cursor = keptBeforeCursor;
        }
        return Acceptable;
    }
};

std::string boxText(const QLineEdit& box) { return box.text().toStdString(); }

}  // namespace

InputBox::InputBox(QWidget* parent) : QLineEdit(parent) {
    setUpNumberBox(*this, Qt::white);
    setValidator(new InvisibleCharacterFilter(this));
}

void InputBox::keyPressEvent(QKeyEvent* event) {
    if (passesDecimalFilter(event->text())) {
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
    if (passesDecimalFilter(event->commitString())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(keepDecimalCharacters(event->commitString()),
                             event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

ResultBox::ResultBox(QWidget* parent) : QLineEdit(parent) {
    setUpNumberBox(*this, QColor(0xEC, 0xEC, 0xEC));
    setReadOnly(true);
    connect(this, &QLineEdit::cursorPositionChanged, this, &ResultBox::restartCaretBlink);
    connect(this, &QLineEdit::selectionChanged, this, &ResultBox::restartCaretBlink);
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

std::optional<double> readBoxReading(const QLineEdit& box) { return textToReading(boxText(box)); }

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
