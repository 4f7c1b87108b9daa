/*
 * Shows one picture, unscaled and borderless, from the top-left corner on the face colour, so a
 * larger picture is cut off; the box never takes the focus.
 */
#include "controls/picture_box.h"

#include <QPixmap>

#include "controls/look.h"

namespace tessaril {

PictureBox::PictureBox(const QString& picturePath, QWidget* parent) : QLabel(parent) {
    setPixmap(QPixmap(picturePath));
    setScaledContents(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::NoFrame);
    setMargin(0);
    fillWithFaceColour(*this);
    setFocusPolicy(Qt::NoFocus);
}

}  // namespace tessaril
