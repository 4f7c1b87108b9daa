/*
 * Each row kind's create makes its widget as a child of container, so Qt deletes it with the
 * container. Table texts go through displayText, which turns "\r\n" into line breaks, and
 * FontSpecs go through fontFor.
 */
#include "controls/control_rows.h"

#include <QAbstractButton>

#include "controls/about_box.h"
#include "controls/box_table.h"
#include "controls/group_box.h"
#include "controls/hyperlink.h"
#include "controls/look.h"
#include "controls/number_boxes.h"
#include "controls/opaque_label.h"
#include "controls/picture_box.h"
#include "controls/push_button.h"
#include "controls/transparent_label.h"
#include "controls/zone_chart.h"

namespace tessaril {

QWidget* GroupBoxRow::create(QWidget& container) const {
    return new GroupBox(displayText(title), &container);
}

QWidget* LabelRow::create(QWidget& container) const {
    auto* control = new OpaqueLabel(displayText(text), align, &container);
    control->setFont(fontFor(font));
    return control;
}

QWidget* TransparentLabelRow::create(QWidget& container) const {
    auto* control =
        new TransparentLabel(displayText(text), look.align, look.wrap, look.grey, &container);
    control->setFont(fontFor(look.font));
    return control;
}

QWidget* ButtonRow::create(QWidget& container, QWidget& window) const {
    auto* control = new PushButton(displayText(caption), &container);
    control->setFont(fontFor(font));
    // A row with no handler gives a button that does nothing when clicked.
    if (onClick != nullptr) {
        // The window is the connection's context, so the connection goes when the window is
        // destroyed; the lambda holds the function pointer by value.
        QObject::connect(control, &QAbstractButton::clicked, &window,
                         [handler = onClick, &window] { handler(window); });
    }
    return control;
}

QWidget* InputBoxRow::create(QWidget& container) const {
    auto* control = new InputBox(&container);
    control->setAccessibleName(QString::fromUtf8(accessibleName));
    // The box already has kNumberFont from its constructor, so the font is set only when the row
    // asks for another.
    if (font != kNumberFont) control->setFont(fontFor(font));
    control->setTakesText(takesText);
    return control;
}

QWidget* ResultBoxRow::create(QWidget& container) const {
    auto* control = new ResultBox(&container);
    control->setAccessibleName(QString::fromUtf8(accessibleName));
    if (font != kNumberFont) control->setFont(fontFor(font));
    return control;
}

QWidget* AboutBoxRow::create(QWidget& container) const {
    return new AboutBox(displayText(text), QString::fromUtf8(accessibleName), &container);
}

QWidget* PictureBoxRow::create(QWidget& container) const {
    return new PictureBox(QString::fromUtf8(picturePath), &container);
}

QWidget* HyperlinkRow::create(QWidget& container) const {
    return new Hyperlink(displayText(text), QString::fromUtf8(address), &container);
}

// The table reads heads, inputs and results only in its constructor, so their spans need to stay
// valid just until it returns.
QWidget* BoxTableRow::create(QWidget& container) const { return new BoxTable(*this, &container); }

QWidget* ZoneChartRow::create(QWidget& container) const { return new ZoneChart(&container); }

}  // namespace tessaril
