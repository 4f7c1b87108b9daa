// Validation through the real window: the reference cases all match, a wrong
// case is named, the record holds the run's identity and every case, and a
// record is written whole or not at all.
#include "app/validation.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <set>

#include "app/main_window.h"
#include "app/record_file.h"
#include "app/run_identity.h"
#include "app/validation_run.h"
#include "calculation_test.h"
#include "core/reference_cases.h"

namespace tessaril {

namespace {

using enum Calculation;

// One case right, two wrong: an expected text off by one digit, and a text
// the input filter drops.
constexpr ReferenceCase kWrongCases[] = {
    {"OK-1", SquareRoot, {"16"}, {"4"}, "√16 = 4"},
    {"WRONG-1", SumAndMean, {"1", "2"}, {"3.00", "1.51"}, "deliberately wrong"},
    {"WRONG-2", SquareRoot, {"1e4"}, {"100"}, "the filter drops the e"},
};

QString idOf(const ReferenceCase& reference) {
    return QString::fromUtf8(reference.id.data(), qsizetype(reference.id.size()));
}

#ifdef Q_OS_WIN
constexpr bool kReadsPdf = false;
#else
constexpr bool kReadsPdf = true;
#endif

// The record's text as pdftotext reads it, in reading order.
QString pdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60'000) || pdftotext.exitCode() != 0) return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Under qemu-user a program cannot start another (its clone flags are refused),
// although the machine has pdftotext; anywhere else a failed start is a fault.
bool canStartPrograms() {
    QProcess probe;
    probe.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
    return probe.waitForStarted() ||
           QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

}  // namespace

class ValidationTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

private slots:
    void everyCalculationHasCases() {
        std::set<Calculation> covered;
        for (const ReferenceCase& reference : referenceCases()) {
            covered.insert(reference.calculation);
        }
        QCOMPARE(covered.size(), std::size_t(LogBase) + 1);
    }

    void referenceCasesMatchInTheRealWindow() {
        MainWindow window;
        for (const CaseOutcome& outcome : checkReferenceCases(window, referenceCases())) {
            if (!outcome.matches) {
                QFAIL(qPrintable(QStringLiteral("%1 (%2): typed %3, want %4, got %5")
                                     .arg(idOf(*outcome.reference), inputsText(*outcome.reference),
                                          outcome.typed.join(u'|'),
                                          expectedTexts(*outcome.reference).join(u'|'),
                                          outcome.obtained.join(u'|'))));
            }
        }
    }

    void aWrongCaseFailsAndIsNamed() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("record.pdf"));
        QString consoleText;
        QTextStream console(&consoleText);
        QCOMPARE(runValidation(kWrongCases, {path, false}, console), int(kSomeDiffer));
        QVERIFY2(consoleText.contains(u"WRONG-1") && consoleText.contains(u"WRONG-2"),
                 qPrintable(consoleText));
        QVERIFY2(!consoleText.contains(u"OK-1"), qPrintable(consoleText));
        if (!kReadsPdf || !canStartPrograms()) return;
        const QString record = pdfText(path);
        QVERIFY2(record.contains(u"2 项不符合：WRONG-1、WRONG-2（共 3 项）"), qPrintable(record));
        QVERIFY(record.contains(u"不符合"));
    }

    void recordHoldsTheIdentityAndEveryCase() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("record.pdf"));
        QString consoleText;
        QTextStream console(&consoleText);
        QCOMPARE(runValidation(referenceCases(), {path, false}, console), int(kAllMatch));
        // Written beside, then renamed: nothing but the record is left.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("record.pdf")});
        if (!kReadsPdf) QSKIP("pdftotext is a tool of the build machine, not of Windows");
        if (!canStartPrograms()) QSKIP("this emulator lets the test start no other program");
        const QString record = pdfText(path);
        QVERIFY2(!record.isEmpty(), "pdftotext read nothing");
        // Table cells may wrap, so words are looked for with the breaks taken out.
        QString joined = record;
        joined.remove(u'\n').remove(u' ');
        const RunIdentity run = thisRun();
        for (const QString& field :
             {QStringLiteral("程序名称Program"), run.program, QStringLiteral("版本Version"),
              run.version, QStringLiteral("构建Build"), run.build, QStringLiteral("SHA-256"),
              run.executableSha256, QStringLiteral("操作系统Operatingsystem"),
              QStringLiteral("处理器架构Processorarchitecture"), run.architecture,
              QStringLiteral("Qt版本Qtversion"), run.qtVersion,
              QStringLiteral("日期时间Dateandtime"), QStringLiteral("确认人Validatedby"),
              QStringLiteral("审核人Reviewedby")}) {
            QVERIFY2(!field.isEmpty(), "an identity field is empty");
            QVERIFY2(joined.contains(QString(field).remove(u' ')), qPrintable(field));
        }
        const auto cases = referenceCases();
        QVERIFY(joined.contains(QStringLiteral("%1项全部符合").arg(cases.size())));
        for (const ReferenceCase& reference : cases) {
            QVERIFY2(joined.contains(idOf(reference)), qPrintable(idOf(reference)));
            for (const QString& expected : expectedTexts(reference)) {
                QVERIFY2(joined.contains(expected), qPrintable(idOf(reference) + u' ' + expected));
            }
        }
    }

    void aRecordThatCannotBeWrittenLeavesNothing() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/record.pdf"));
        QString consoleText;
        QTextStream console(&consoleText);
        QCOMPARE(runValidation(referenceCases(), {path, false}, console), int(kCannotRun));
        QVERIFY2(consoleText.contains(u"Cannot write the record"), qPrintable(consoleText));
        QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    void datedRecordsNeverReplaceEarlierOnes() {
        QTemporaryDir dir;
        const QDate date(2026, 3, 14);
        QStringList written;
        for (const char* content : {"first", "second", "third"}) {
            const Written file = writeNewDated(dir.path(), QStringLiteral("记录"), date, content);
            QVERIFY2(!file.path.isEmpty(), qPrintable(file.error));
            written << QFileInfo(file.path).fileName();
        }
        QCOMPARE(written, (QStringList{"记录 2026-03-14.pdf", "记录 2026-03-14 (2).pdf",
                                       "记录 2026-03-14 (3).pdf"}));
        QFile first(dir.filePath(written[0]));
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), QByteArray("first"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::ValidationTest)
#include "validation_test.moc"
