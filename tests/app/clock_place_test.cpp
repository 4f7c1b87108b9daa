// The clock label in the real window at the longest texts the clock shows:
// whole in the label's own font, inside the window, and clear of the tabs and
// of every other control. Run offscreen and on a real X display.
#include "app/clock_place.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabBar>
#include <QtTest>
#include <memory>

#include "app/clock.h"
#include "app/main_window.h"
#include "app/page_tabs.h"
#include "calculation_test.h"
#include "pages/bottom_panel.h"

using namespace tessaril;

namespace {

class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime now) : now_(std::move(now)) {}
    QDateTime localNow() const override { return now_; }

private:
    QDateTime now_;
};

QRect inWindow(const QWidget& widget) {
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

// What the clock must not cover: each tab, and every visible control that
// holds no other (group boxes and pages only frame what they hold).
QList<QRect> controlsBesides(const QWidget& window, const QLabel& clock) {
    QList<QRect> controls;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget == &clock || !widget->isVisibleTo(&window)) continue;
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                controls << tabs->tabRect(tab).translated(inWindow(*tabs).topLeft());
            }
            continue;
        }
        const bool holdsControls = std::ranges::any_of(
            widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly),
            [&window](const QWidget* child) { return child->isVisibleTo(&window); });
        if (!holdsControls) controls << inWindow(*widget);
    }
    return controls;
}

}  // namespace

class ClockPlaceTest : public testing::CalculationTest {
    Q_OBJECT

private slots:
    void cleanup() { Clock::setInstance(nullptr); }

    void longestTextsAreWholeAndClear_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("text");
        QTest::newRow("28 December, 23:58:58")
            << QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)) << "2026年12月28日23时58分58秒";
        QTest::newRow("every field two digits")
            << QDateTime(QDate(2026, 10, 10), QTime(10, 10, 10)) << "2026年10月10日10时10分10秒";
        QTest::newRow("the last year the clock holds")
            << QDateTime(QDate(9999, 11, 30), QTime(20, 48, 59)) << "9999年11月30日20时48分59秒";
    }
    void longestTextsAreWholeAndClear() {
        QFETCH(QDateTime, now);
        QFETCH(QString, text);
        Clock::setInstance(std::make_unique<FixedClock>(now));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* clock = window.findChild<QLabel*>(QString::fromUtf8(bottom_panel::kClockText.name));
        QVERIFY(clock);
        QTRY_COMPARE_WITH_TIMEOUT(clock->text(), text, 5000);

        const int width = QFontMetrics(clock->font()).horizontalAdvance(clock->text());
        QVERIFY2(width <= clock->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 needs %2 px in %3, the label has %4")
                                .arg(text)
                                .arg(width)
                                .arg(QFontInfo(clock->font()).family())
                                .arg(clock->contentsRect().width())));
        const QRect place = inWindow(*clock);
        QVERIFY2(window.rect().contains(place), qPrintable(QDebug::toString(place)));
        for (const QRect& control : controlsBesides(window, *clock)) {
            QVERIFY2(!control.intersects(place), qPrintable(QDebug::toString(control)));
        }
    }

    // Each page, shown: its controls stay clear of the clock too.
    void clockIsClearOnEveryPage() {
        Clock::setInstance(
            std::make_unique<FixedClock>(QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58))));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* clock = window.findChild<QLabel*>(QString::fromUtf8(bottom_panel::kClockText.name));
        for (int page = 0; page < window.tabs().tabBar().count(); ++page) {
            window.tabs().setCurrentPage(page);
            for (const QRect& control : controlsBesides(window, *clock)) {
                QVERIFY2(
                    !control.intersects(inWindow(*clock)),
                    qPrintable(
                        QStringLiteral("page %1: %2").arg(page).arg(QDebug::toString(control))));
            }
        }
    }

    // Where the tabs leave no room on their row, the clock goes to the
    // bottom panel's top edge, still as wide as its widest text.
    void placeFollowsTheRoomTheTabsLeave_data() {
        QTest::addColumn<int>("tabsRight");
        QTest::addColumn<QRect>("want");
        QTest::addColumn<bool>("onPanelEdge");
        // A 156 px text in a 592 px tab control and a panel at y 376.
        QTest::newRow("room to spare") << 300 << QRect(432, 0, 156, 32) << false;
        QTest::newRow("the last pixel of room") << 428 << QRect(432, 0, 156, 32) << false;
        QTest::newRow("one pixel short") << 429 << QRect(432, 377, 156, 12) << true;
    }
    void placeFollowsTheRoomTheTabsLeave() {
        QFETCH(int, tabsRight);
        QFETCH(QRect, want);
        QFETCH(bool, onPanelEdge);
        const ClockSpace space{QRect(0, 8, 592, 376), tabsRight, QRect(0, 376, 592, 104), 392};
        const ClockPlace place = clockPlace(QSize(156, 12), space);
        QCOMPARE(place.rect, want);
        QCOMPARE(place.onPanelEdge, onPanelEdge);
    }
};

QTEST_MAIN(ClockPlaceTest)
#include "clock_place_test.moc"
