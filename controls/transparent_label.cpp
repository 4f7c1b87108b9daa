/*
 * Sets up a label that draws only its text, in black or grey, lets clicks through and never takes
 * the focus.
 */
#include "controls/transparent_label.h"

#include "controls/opaque_label.h"

namespace tessaril {

TransparentLabel::TransparentLabel(const QString& text, TextAlign align, bool wrap, bool grey,
                                   QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setWordWrap(wrap);
    // Wrapped text starts at the top so extra lines grow downward; a single line stays vertically
    // centred.
    setAlignment(horizontalAlignment(align) | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, grey ? QColor(0x80, 0x80, 0x80) : QColor(Qt::black));
    setPalette(colours);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

}  // namespace tessaril
