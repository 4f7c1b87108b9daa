// The record's date and time carry their offset from UTC, whatever the time
// zone: ISO 8601 as "2026-12-13T13:52:28+08:00"; its number is the run's own.
#include "record/run_identity.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

#include "calculation_test.h"

namespace tessaril {

namespace {

// "yyyy-MM-ddTHH:mm:ss±HH:MM", and the moment it names is now, give or take
// the minute either side.
void checkIsNowWithOffset(const QString& dateTime) {
    static const QRegularExpression kForm(
        QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d$)"));
    QVERIFY2(kForm.match(dateTime).hasMatch(), qPrintable(dateTime));
    const QDateTime read = QDateTime::fromString(dateTime, Qt::ISODate);
    QVERIFY2(qAbs(read.secsTo(QDateTime::currentDateTimeUtc())) < 120, qPrintable(dateTime));
}

}  // namespace

class RunIdentityTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

private slots:
    void dateTimeIsNowWithItsOffset() { checkIsNowWithOffset(thisRun().dateTime); }

    void dateTimeCarriesTheOffsetOfTheTimeZone_data() {
        QTest::addColumn<QByteArray>("zone");  // as TZ gives it: POSIX, hours west of UTC
        QTest::addColumn<QString>("offset");
        QTest::newRow("Beijing") << QByteArray("CST-8") << QStringLiteral("+08:00");
        QTest::newRow("UTC") << QByteArray("UTC0") << QStringLiteral("+00:00");
        QTest::newRow("Newfoundland") << QByteArray("NST3:30") << QStringLiteral("-03:30");
    }
    void dateTimeCarriesTheOffsetOfTheTimeZone() {
#ifdef Q_OS_WIN
        QSKIP("Windows takes the time zone from its own settings, not from TZ");
#endif
        QFETCH(QByteArray, zone);
        QFETCH(QString, offset);
        const QByteArray earlier = qgetenv("TZ");
        qputenv("TZ", zone);
        const QString dateTime = thisRun().dateTime;
        if (earlier.isNull()) {
            qunsetenv("TZ");
        } else {
            qputenv("TZ", earlier);
        }
        checkIsNowWithOffset(dateTime);
        QVERIFY2(dateTime.endsWith(offset), qPrintable(dateTime));
    }

    // Two runs, even in the same second of the same program, never share a number.
    void everyRunHasARecordNumberOfItsOwn() {
        const QDateTime moment(QDate(2026, 12, 13), QTime(13, 52, 28), QTimeZone(8 * 3600));
        const QString sha256 = QStringLiteral("3f9a1c2b") + QString(56, u'0');
        const QString one = recordNumber(moment, sha256);
        static const QRegularExpression kForm(
            QStringLiteral(R"(^20261213-135228-3f9a1c2b-[0-9a-f]{4}$)"));
        QVERIFY2(kForm.match(one).hasMatch(), qPrintable(one));
        // Four random digits: two tries that both repeat one come once in 2³² runs.
        QVERIFY(recordNumber(moment, sha256) != one || recordNumber(moment, sha256) != one);
        const QString run = thisRun().recordNumber;
        QVERIFY(thisRun().recordNumber != run || thisRun().recordNumber != run);
    }

    void aMomentIsWrittenInItsOwnOffset() {
        const QDateTime moment(QDate(2026, 12, 13), QTime(13, 52, 28), QTimeZone(8 * 3600));
        QCOMPARE(isoDateTime(moment), QStringLiteral("2026-12-13T13:52:28+08:00"));
        QCOMPARE(isoDateTime(moment.toTimeZone(QTimeZone(-(3 * 3600 + 1800)))),
                 QStringLiteral("2026-12-13T02:22:28-03:30"));
        QCOMPARE(isoDateTime(moment.toUTC()), QStringLiteral("2026-12-13T05:52:28+00:00"));
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::RunIdentityTest)
#include "run_identity_test.moc"
