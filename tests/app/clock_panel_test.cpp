// The clock panel driven by a fake clock: its timer, and the two labels it writes.
#include "app/clock_panel.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/clock.h"
#include "calculation_test.h"

using namespace tessaril;

namespace {

// Hands out its readings one per call and then keeps repeating the last one.
class FakeClock : public Clock {
public:
    // The list must hold at least one reading, because the first call reads at(0) whatever the
    // list holds.
    explicit FakeClock(QList<QDateTime> readings) : readings_(std::move(readings)) {}
    // The index moves on only while a later reading exists. With two readings, the calls return
    // the first, then the second, then the second again for every call after that.
    QDateTime localNow() const override {
        const QDateTime reading = readings_.at(next_);
        if (next_ + 1 < readings_.size()) ++next_;
        return reading;
    }

private:
    QList<QDateTime> readings_;
    // Mutable because localNow is const but still has to step through the readings.
    mutable qsizetype next_ = 0;
};

// Installs the fake as the process-wide clock. cleanup hands the instance nullptr after each test,
// so no reading carries into the next test.
void useClock(QList<QDateTime> readings) {
    Clock::setInstance(std::make_unique<FakeClock>(std::move(readings)));
}

// Builds a local time with no milliseconds, matching what the clock is expected to give.
QDateTime at(int year, int month, int day, int hour, int minute, int second) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

}  // namespace

class ClockPanelTest : public testing::CalculationTest {
    Q_OBJECT

private slots:
    void cleanup() { Clock::setInstance(nullptr); }

    // The first read checks that milliseconds are dropped. The second read may differ from the
    // current time by up to two seconds, which covers both the dropped fraction and a slow run.
    void systemClockDropsMilliseconds() {
        QCOMPARE(Clock::instance().localNow().time().msec(), 0);
        QVERIFY(qAbs(Clock::instance().localNow().secsTo(QDateTime::currentDateTime())) <= 2);
    }

    // Both labels are still empty after construction, so the first text appears on a timer tick
    // and not from the constructor.
    void timerIsNamedAndRunning() {
        QLabel timeLabel;
        QLabel dayLabel;
        ClockPanel panel(timeLabel, dayLabel, nullptr);
        const auto* timer = panel.findChild<QTimer*>(QStringLiteral("时钟1"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(timer->isActive());
        QVERIFY(!timer->isSingleShot());
        QVERIFY(timeLabel.text().isEmpty());
        QVERIFY(dayLabel.text().isEmpty());
    }

    // Waits up to 10 s for ticks of the real timer. The reading has zero minutes and seconds, and
    // both fields are left out of the text.
    void timerRefreshesTheLabels() {
        useClock({at(2015, 2, 1, 12, 0, 0)});
        QLabel timeLabel;
        QLabel dayLabel;
        ClockPanel panel(timeLabel, dayLabel, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(timeLabel.text(), QStringLiteral("2015年2月1日12时"), 10000);
        QCOMPARE(dayLabel.text(), QStringLiteral("0"));
    }

    void refreshWritesDateAndDay_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("timeText");
        QTest::addColumn<QString>("dayText");
        // The day number counts from Sunday = 0.
        QTest::newRow("friday") << at(2015, 1, 30, 14, 5, 9) << "2015年1月30日14时5分9秒"
                                << "5";
        QTest::newRow("sunday") << at(2015, 2, 1, 23, 59, 59) << "2015年2月1日23时59分59秒"
                                << "0";
        QTest::newRow("saturday") << at(2015, 1, 31, 8, 0, 0) << "2015年1月31日8时"
                                  << "6";
    }
    // Calls refreshClock directly so the texts are checked without waiting for the timer.
    void refreshWritesDateAndDay() {
        QFETCH(QDateTime, now);
        QFETCH(QString, timeText);
        QFETCH(QString, dayText);
        useClock({now});
        QLabel timeLabel;
        QLabel dayLabel;
        ClockPanel panel(timeLabel, dayLabel, nullptr);
        panel.refreshClock();
        QCOMPARE(timeLabel.text(), timeText);
        QCOMPARE(dayLabel.text(), dayText);
    }

    // Each tick reads the clock once: the date text and the day number change together.
    void tickAcrossMidnight() {
        useClock({at(2015, 1, 31, 23, 59, 59), at(2015, 2, 1, 0, 0, 0)});
        QLabel timeLabel;
        QLabel dayLabel;
        ClockPanel panel(timeLabel, dayLabel, nullptr);

        panel.refreshClock();
        QCOMPARE(timeLabel.text(), QStringLiteral("2015年1月31日23时59分59秒"));
        QCOMPARE(dayLabel.text(), QStringLiteral("6"));

        // The second reading is exactly midnight, so all three time fields are zero and dropped,
        // leaving only the date, and the day number goes from 6 to 0.
        panel.refreshClock();
        QCOMPARE(timeLabel.text(), QStringLiteral("2015年2月1日"));
        QCOMPARE(dayLabel.text(), QStringLiteral("0"));
    }
};

QTEST_MAIN(ClockPanelTest)
#include "clock_panel_test.moc"
