/*
 * Sets up the opaque label as one line of plain text on the face colour that never takes the
 * focus, and maps a row's alignment to Qt's.
 */
#include "controls/opaque_label.h"

#include "controls/look.h"

namespace tessaril {

Qt::Alignment horizontalAlignment(TextAlign align) {
    switch (align) {
        case TextAlign::Centre:
            return Qt::AlignHCenter;
        case TextAlign::Right:
            return Qt::AlignRight;
        case TextAlign::Left:
            // Left, like any value outside the listed cases, ends at the final return.
            break;
    }
    return Qt::AlignLeft;
}

OpaqueLabel::OpaqueLabel(const QString& text, TextAlign align, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setAlignment(horizontalAlignment(align) | Qt::AlignVCenter);
    fillWithFaceColour(*this);
    setFocusPolicy(Qt::NoFocus);
}

}  // namespace tessaril
