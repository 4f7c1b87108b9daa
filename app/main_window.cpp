/*
 * Builds the one window: the bottom panel's table, the page tabs and their sheets, the clock and
 * one focus cycle per page. Every key press for the window's widgets goes through an
 * application-wide event filter. Pages built later get their focus cycle from the pageBuilt
 * signal. After the first show, and on later moves or activations, fitFrame shrinks the client
 * size by the frame margins and centres the window again.
 */
#include "app/main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "app/clock_panel.h"
#include "app/clock_place.h"
#include "app/page_sheets.h"
#include "app/page_tabs.h"
#include "controls/look.h"
#include "controls/table_builder.h"
#include "pages/bottom_panel.h"
#include "pages/page_tables.h"

// Qt resources in a static library are registered by hand.
static void registerLogo() {
    // The static local runs the registration once per process, however many windows are built.
    static const int registered = [] {
        Q_INIT_RESOURCE(logo);
        return 0;
    }();
    Q_UNUSED(registered);
}

namespace tessaril {
namespace {

// A name missing from the built widgets stops the program with qFatal, so the tables and these
// lookups must name the same labels.
QLabel& labelOf(const QWidget& root, const RowBase& row) {
    auto* label = root.findChild<QLabel*>(QString::fromUtf8(row.name));
    if (label == nullptr) qFatal("No label named %s", row.name);
    return *label;
}

std::span<const char* const> focusOrderOf(int page) {
    return calculationPages()[std::size_t(page)]->focusOrder;
}

// Integer division: a 1920 × 1080 screen and the 594 × 518 outer size give an offset of (663, 281)
// from the screen's top left.
QPoint centredOnPrimaryScreen(QSize outer) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return screen.topLeft() +
           QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    registerLogo();
    setWindowTitle(QStringLiteral("Tessaril"));
    setFont(guiFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, faceColour());
    setPalette(colours);
    setFixedSize(kOuterWidth, kOuterHeight);
    move(centredOnPrimaryScreen(QSize(kOuterWidth, kOuterHeight)));

    buildTable(bottom_panel::table(), *this, *this);
    tabs_ = new PageTabs(calculationPages(), *this, this);
    tabs_->setObjectName(QStringLiteral("选择夹1"));
    tabs_->setGeometry(0, 8, 592, 376);
    // lower() puts the tab widget beneath the bottom panel's widgets. placeClock runs after the
    // tabs exist because it reads their geometry.
    tabs_->lower();
    new PageSheets(*tabs_, calculationPages(), *this);
    raiseTransparentLabels(*this);

    placeClock();
    new ClockPanel(labelOf(*this, bottom_panel::kClockText),
                   labelOf(*this, bottom_panel::kDayNumber), this);

    // A page built on first show gets its focus cycle once its controls exist.
    for (int page = 0; page < int(calculationPages().size()); ++page) {
        focusCycles_.emplace_back(
            *this, tabs_->isBuilt(page) ? focusOrderOf(page) : std::span<const char* const>{});
    }
    connect(tabs_, &PageTabs::pageBuilt, this, [this](int page) {
        focusCycles_.at(std::size_t(page)) = FocusCycle(*this, focusOrderOf(page));
    });
    if (QWidget* first = focusCycle()->first()) first->setFocus(Qt::OtherFocusReason);
    // On qApp the filter also sees other windows' events; eventFilter drops them by comparing each
    // widget's window().
    qApp->installEventFilter(this);
}

void MainWindow::placeClock() {
    QLabel& clock = labelOf(*this, bottom_panel::kClockText);
    const auto* panel = findChild<QWidget*>(QString::fromUtf8(bottom_panel::kPanel.name));
    if (panel == nullptr) qFatal("No panel named %s", bottom_panel::kPanel.name);
    // This starts at the panel's height and drops to the smallest y among its direct children, the
    // top of its first row in panel coordinates. With no children it stays at the height.
    int panelTop = panel->height();
    for (const QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        panelTop = std::min(panelTop, control->y());
    }
    const QFontMetrics metrics(clock.font());
    // tabsArea is in the tab widget's coordinates, so the tab widget's x is added to bring the
    // last tab's right end into window coordinates.
    const ClockSpace space{tabs_->geometry(), tabs_->x() + tabs_->tabsArea().right() + 1,
                           panel->geometry(), panel->y() + panelTop};
    const ClockPlace place = clockPlace({widestClockText(metrics), metrics.height()}, space);
    clock.setGeometry(place.rect);
    clock.setAutoFillBackground(place.onPanelEdge);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        return handleKey(static_cast<const QKeyEvent&>(*event));
    }
    return QWidget::eventFilter(watched, event);
}

bool MainWindow::handleKey(const QKeyEvent& key) {
    // Shift alone still counts as plain, so Shift+Tab steps backwards.
    const bool plain =
        !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (!plain) return false;
            focusNextPrevChild(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
            return true;
        case Qt::Key_Escape:
            close();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F1:
            // Return, Enter and F1 are consumed, so no widget acts on them.
            return true;
        default:
            return false;
    }
}

const FocusCycle* MainWindow::focusCycle() const {
    if (tabs_ == nullptr) return nullptr;
    // A current index of -1 casts to a huge size and so also yields null.
    const auto page = static_cast<std::size_t>(tabs_->currentPage());
    return page < focusCycles_.size() ? &focusCycles_[page] : nullptr;
}

bool MainWindow::focusNextPrevChild(bool next) {
    const FocusCycle* cycle = focusCycle();
    // With no cycle, Qt's own order applies. Otherwise true is returned even when the cycle picks
    // no control, so Qt never moves the focus itself.
    if (cycle == nullptr) return QWidget::focusNextPrevChild(next);
    if (QWidget* control = cycle->step(focusWidget(), next)) {
        control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    return true;
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownBefore_) return;
    shownBefore_ = true;
    if (QWidget* first = focusCycle()->first()) first->setFocus(Qt::OtherFocusReason);
    activateWindow();
    // The frame is known only once the window system has placed the window.
    QTimer::singleShot(0, this, &MainWindow::fitFrame);
}

bool MainWindow::event(QEvent* event) {
    // The frame becomes known some time after the window is shown, and the
    // window is moved or activated then.
    if (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) fitFrame();
    return QWidget::event(event);
}

void MainWindow::fitFrame() {
    const QWindow* handle = windowHandle();
    // Unchanged margins return early, so the Move that the move() below causes does no further
    // work. Margins of 1, 31, 1, 1 give a client area of 592 × 486.
    if (handle == nullptr || !isVisible() || handle->frameMargins() == fittedFrame_) return;
    fittedFrame_ = handle->frameMargins();
    const QSize outer(kOuterWidth, kOuterHeight);
    setFixedSize(outer.shrunkBy(fittedFrame_));
    move(centredOnPrimaryScreen(outer));
}

}  // namespace tessaril
