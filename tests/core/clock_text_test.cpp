// The clock's date-time values and their texts.
#include "core/clock_text.h"

#include <QDateTime>
#include <QtTest>

#include "calculation_test.h"

using namespace tessaril;

namespace {

QDateTime at(int year, int month, int day, int hour, int minute, int second) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

double valueOf(const QDateTime& dateTime) {
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    return dateTimeValue(date.year(), date.month(), date.day(), time.hour(), time.minute(),
                         time.second());
}

}  // namespace

class ClockTextTest : public testing::CalculationTest {
    Q_OBJECT

private slots:
    // The shortest form that loses nothing, clamped to 0100-01-01 .. 9999-12-31 00:00;
    // the day of the week counts from Sunday = 1.
    void dateTimeText_data() {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QString>("timeText");
        QTest::addColumn<int>("day");

        QTest::newRow("seconds") << at(2015, 1, 30, 14, 5, 9) << "2015年1月30日14时5分9秒" << 6;
        QTest::newRow("minutes") << at(2015, 1, 30, 14, 5, 0) << "2015年1月30日14时5分" << 6;
        QTest::newRow("hour") << at(2015, 1, 30, 14, 0, 0) << "2015年1月30日14时" << 6;
        QTest::newRow("midnight") << at(2015, 1, 30, 0, 0, 0) << "2015年1月30日" << 6;
        QTest::newRow("seconds after midnight")
            << at(2015, 1, 30, 0, 0, 7) << "2015年1月30日0时0分7秒" << 6;
        QTest::newRow("minutes after midnight")
            << at(2015, 1, 30, 0, 7, 0) << "2015年1月30日0时7分" << 6;
        QTest::newRow("zero minutes kept")
            << at(2015, 1, 30, 9, 0, 30) << "2015年1月30日9时0分30秒" << 6;
        QTest::newRow("sunday") << at(2015, 2, 1, 23, 59, 59) << "2015年2月1日23时59分59秒" << 1;
        QTest::newRow("saturday") << at(2015, 1, 31, 8, 0, 0) << "2015年1月31日8时" << 7;
        QTest::newRow("day zero") << at(1899, 12, 30, 0, 0, 0) << "1899年12月30日" << 7;
        QTest::newRow("before day zero") << at(1899, 12, 29, 6, 0, 0) << "1899年12月29日6时" << 6;
        QTest::newRow("first day, afternoon")
            << at(100, 1, 1, 13, 30, 0) << "100年1月1日13时30分" << 6;
        QTest::newRow("before the first day") << at(99, 12, 31, 23, 59, 59) << "100年1月1日" << 6;
        QTest::newRow("last day, evening") << at(9999, 12, 31, 18, 0, 0) << "9999年12月31日" << 6;
        QTest::newRow("after the last day") << at(10000, 6, 1, 12, 0, 0) << "9999年12月31日" << 6;
    }
    void dateTimeText() {
        QFETCH(QDateTime, dateTime);
        QFETCH(QString, timeText);
        QFETCH(int, day);
        QCOMPARE(QString::fromStdString(timeToText(valueOf(dateTime))), timeText);
        QCOMPARE(dayOfWeek(valueOf(dateTime)), day);
    }

    // Values between whole seconds; before day zero the fraction still counts the time
    // forwards from the start of the day.
    void textOfFractionalValue_data() {
        constexpr double kSecond = 1.0 / 86400;
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("day");

        const double afternoon = dateTimeValue(2015, 1, 30, 14, 5, 8);
        QTest::newRow("over half rounds up")
            << afternoon + 0.6 * kSecond << "2015年1月30日14时5分9秒" << 6;
        QTest::newRow("under half rounds down")
            << afternoon + 0.4 * kSecond << "2015年1月30日14时5分8秒" << 6;
        QTest::newRow("rounds into the next day")
            << dateTimeValue(2015, 1, 31, 23, 59, 59) + 0.6 * kSecond << "2015年2月1日" << 1;
        QTest::newRow("quarter day before day zero") << -1.25 << "1899年12月29日6时" << 6;
        QTest::newRow("negative value rounds into the next day")
            << -2.0 - 86399.6 * kSecond << "1899年12月29日" << 6;
        QTest::newRow("negative value rounds up a second")
            << -1.0 - 21599.6 * kSecond << "1899年12月29日6时" << 6;
    }
    void textOfFractionalValue() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(int, day);
        QCOMPARE(QString::fromStdString(timeToText(value)), text);
        QCOMPARE(dayOfWeek(value), day);
    }

    void dateTimeValueCountsFromDayZero() {
        QCOMPARE(dateTimeValue(1899, 12, 30, 0, 0, 0), 0.0);
        QCOMPARE(dateTimeValue(1900, 1, 1, 18, 0, 0), 2.75);
        QCOMPARE(dateTimeValue(1899, 12, 29, 6, 0, 0), -1.25);
        QCOMPARE(dateTimeValue(2015, 1, 30, 0, 0, 0), 42034.0);
    }
};

QTEST_MAIN(ClockTextTest)
#include "clock_text_test.moc"
