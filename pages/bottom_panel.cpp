/*
 * Holds the rows for the controls outside the pages: the clock label, the bottom group 分组框3 and
 * its children. Among those children are the about box, the weekday labels and the exit button,
 * whose handler closes the main window.
 */
#include "pages/bottom_panel.h"

#include <QMetaObject>
#include <QWidget>

namespace tessaril::bottom_panel {
namespace {

constexpr ControlRow kRows[] = {
    kClockText,
    kPanel,
    kAboutBox,
    pictureBox("图片框2", "分组框3", {184, 16, 88, 80}, ":/logo.jpg"),
    label("标签2", "分组框3", {280, 16, 128, 24}, "Orvandel", TextAlign::Left, kGuiFont),
    hyperlink("超级链接框2", "分组框3", {280, 42, 144, 16}, "https://www.example.com",
              "https://www.example.com"),
    hyperlink("超级链接框3", "分组框3", {280, 56, 136, 24}, "E-mail:kf@example.com",
              "mailto:kf@example.com"),
    transparentLabel("透明标签4", "分组框3", {280, 80, 160, 16}, "服务电话：010-5550-1234",
                     {.font = kGuiFont}),
    transparentLabel("透明标签33", "分组框3", {432, 16, 32, 16}, "星期：", {.font = kGuiFont}),
    kDayNumber,
    kExitButton,
};

}  // namespace

std::span<const ControlRow> table() { return kRows; }

void closeMainWindow(QWidget& window) {
    // Queued, so the close runs from the event loop after the click handler has returned, not
    // while the button's click is still being handled.
    QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
}

}  // namespace tessaril::bottom_panel
