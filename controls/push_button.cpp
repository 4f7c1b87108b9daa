/*
 * Keeps the button out of default-button handling and lets arrow keys pass to the parent instead
 * of moving the focus.
 */
#include "controls/push_button.h"

#include <QKeyEvent>

namespace tessaril {

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // An ignored key event goes on to the parent widget.
            event->ignore();
            return;
        default:
            QPushButton::keyPressEvent(event);
    }
}

}  // namespace tessaril
