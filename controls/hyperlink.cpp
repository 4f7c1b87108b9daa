/*
 * Colour follows two flags, hovered_ and visited_. Every change to either goes through
 * updateColour, which rewrites the palette's text colour over the face colour.
 */
#include "controls/hyperlink.h"

#include <QDesktopServices>
#include <QMouseEvent>

#include "controls/look.h"

namespace tessaril {

Hyperlink::Hyperlink(const QString& text, const QString& address, QWidget* parent)
    : QLabel(parent), address_(address, QUrl::StrictMode) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setAlignment(Qt::AlignCenter);
    setFont(guiFont());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // Needed for the Window colour that updateColour sets to be painted behind the text.
    setAutoFillBackground(true);
    updateColour();
}

void Hyperlink::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    // The press is accepted even with no address, so it does not reach the parent.
    if (address_.isEmpty()) return;
    // Only a successful open marks the link visited.
    if (QDesktopServices::openUrl(address_)) {
        visited_ = true;
        updateColour();
    }
}

void Hyperlink::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    updateColour();
    QLabel::enterEvent(event);
}

void Hyperlink::leaveEvent(QEvent* event) {
    hovered_ = false;
    updateColour();
    QLabel::leaveEvent(event);
}

void Hyperlink::updateColour() {
    QColor text(0x00, 0x00, 0xFF);
    // Hover wins over visited: an opened link still turns green-grey under the mouse.
    if (hovered_) {
        text = QColor(0x69, 0x8A, 0x55);
    } else if (visited_) {
        text = QColor(0x80, 0x00, 0x00);
    }
    QPalette colours = palette();
    colours.setColor(QPalette::Window, faceColour());
    colours.setColor(QPalette::WindowText, text);
    setPalette(colours);
}

}  // namespace tessaril
