#include "controls/control_rows.h"

#include <QAbstractButton>

#include "controls/about_box.h"
#include "controls/group_box.h"
#include "controls/hyperlink.h"
#include "controls/look.h"
#include "controls/number_boxes.h"
#include "controls/opaque_label.h"
#include "controls/picture_box.h"
#include "controls/push_button.h"
#include "controls/transparent_label.h"

namespace tessaril {

QWidget* GroupBoxRow::create(QWidget& parent) const {
    return new GroupBox(displayText(title), &parent);
}

QWidget* LabelRow::create(QWidget& parent) const {
    auto* control = new OpaqueLabel(displayText(text), align, &parent);
    control->setFont(fontFor(font));
    return control;
}

QWidget* TransparentLabelRow::create(QWidget& parent) const {
    auto* control =
        new TransparentLabel(displayText(text), look.align, look.wrap, look.grey, &parent);
    control->setFont(fontFor(look.font));
    return control;
}

QWidget* ButtonRow::create(QWidget& parent, QWidget& window) const {
    auto* control = new PushButton(displayText(caption), &parent);
    control->setFont(fontFor(font));
    if (onClick != nullptr) {
        QObject::connect(control, &QAbstractButton::clicked, &window,
                         [handler = onClick, &window] { handler(window); });
    }
    return control;
}

QWidget* InputBoxRow::create(QWidget& parent) const {
    auto* control = new InputBox(&parent);
    control->setAccessibleName(QString::fromUtf8(accessibleName));
    return control;
}

QWidget* ResultBoxRow::create(QWidget& parent) const {
    auto* control = new ResultBox(&parent);
    control->setAccessibleName(QString::fromUtf8(accessibleName));
    return control;
}

QWidget* AboutBoxRow::create(QWidget& parent) const {
    return new AboutBox(displayText(text), &parent);
}

QWidget* PictureBoxRow::create(QWidget& parent) const {
    return new PictureBox(QString::fromUtf8(picturePath), &parent);
}

QWidget* HyperlinkRow::create(QWidget& parent) const {
    return new Hyperlink(displayText(text), QString::fromUtf8(address), &parent);
}

}  // namespace tessaril
