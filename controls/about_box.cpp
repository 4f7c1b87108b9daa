#include "controls/about_box.h"

#include "controls/look.h"

namespace tessaril {

AboutBox::AboutBox(const QString& text, const QString& accessibleName, QWidget* parent)
    : QPlainTextEdit(text, parent) {
    setAccessibleName(accessibleName);
    setAccessibleDescription(text.trimmed());
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFont(songFont(12));
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, faceColour());
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    // The box fills its background and draws its frame, and the text area on
    // top of it fills nothing: at fractional scale factors an opaque text area
    // rounds outward over the frame's right and bottom lines.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    viewport()->setAutoFillBackground(false);
}

}  // namespace tessaril
