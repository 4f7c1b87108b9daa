/*
 * Paints the frame and title itself instead of using the style's group box drawing.
 */
#include "controls/group_box.h"

#include <QPainter>

#include "controls/look.h"

namespace tessaril {

GroupBox::GroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setAlignment(Qt::AlignLeft);
    setFont(guiFont());
    fillWithFaceColour(*this);
    setFocusPolicy(Qt::NoFocus);
}

void GroupBox::paintEvent(QPaintEvent*) {
    constexpr int kTitleLeft = 8;
    constexpr int kTitleGap = 2;
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The frame's top edge sits half a text line down, through the title's middle: a 14 px line
    // puts it at y 7.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    // A dark rectangle and a light one a pixel lower right give the etched line.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    if (title().isEmpty()) return;
    const QRect text(kTitleLeft, 0, metrics.horizontalAdvance(title()), metrics.height());
    // Clears 2 px either side of the title in the window colour, cutting the frame line behind it.
    painter.fillRect(text.adjusted(-kTitleGap, 0, kTitleGap, 0), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
}

}  // namespace tessaril
