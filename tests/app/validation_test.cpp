// Validation through the real window: the reference cases all match; a case
// wrong in one way is found through that way alone, and the console and the
// record (read back with pdftotext) show what was typed, what each result
// box showed and why the case differs; a run that cannot start exits 2.
#include "app/validation.h"

#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include "app/main_window.h"
#include "app/page_tabs.h"
#include "app/validation_run.h"
#include "calculation_test.h"
#include "core/reference_cases.h"
#include "program_start.h"
#include "record/case_table_digest.h"
#include "record/case_texts.h"
#include "record/run_identity.h"

namespace tessaril {

namespace {

using enum Calculation;

// One case right, and four each wrong in one way only.
constexpr ReferenceCase kWrongCases[] = {
    {"OK-1", SquareRoot, {"16"}, {"4"}, "√16 = 4"},
    // The mean of 1 and 2 is 1.50.
    {"RESULT-1", SumAndMean, {"1", "2"}, {"3.00", "1.51"}, "deliberately wrong"},
    // The box drops the "e" and shows 14, whose root is what the case expects.
    {"TYPED-1", SquareRoot, {"1e4"}, {"3.741657386774"}, "typed text not taken"},
    {"EXTRA-IN", Power, {"2", "10", "5"}, {"1024"}, "a third input"},
    {"EXTRA-OUT", SquareRoot, {"16"}, {"4", "4"}, "a second result"},
};

#ifdef Q_OS_WIN
// Reading the record back needs pdftotext, pdfinfo and qpdf, which the skip messages below place
// on the build machine and not on Windows. On Windows only the console and the folder contents are
// checked.
constexpr bool kReadsPdf = false;
#else
constexpr bool kReadsPdf = true;
#endif

// What a program prints; empty when it cannot start or fails.
QByteArray outputOf(const QString& program, const QStringList& arguments) {
    // A QProcess on the stack is enough, as waitForFinished blocks until the program ends or the
    // time runs out.
    QProcess process;
    process.start(program, arguments);
    // Waits at most 60 s. A timeout, a crash or a nonzero exit code all give an empty result, so
    // callers cannot tell a failure from a program that succeeded but printed nothing. The qpdf
    // --check call below counts on a sound file producing some output.
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

// The record's pages as pdftotext reads them, each with the line breaks and
// spaces taken out, as table cells may wrap.
QStringList pdfPages(const QString& path) {
    // With "-" as the output file, pdftotext writes the text to standard output. UTF-8 is asked
    // for so the Chinese labels decode through fromUtf8.
    const QString text = QString::fromUtf8(
        outputOf(QStringLiteral("pdftotext"),
                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")}));
    // pdftotext ends every page with a form feed, so splitting leaves one empty piece after the
    // last page. When pdftotext failed, the text is empty and the split gives a single empty page,
    // which the size > 1 test keeps.
    QStringList pages = text.split(u'\f');
    if (pages.size() > 1) pages.removeLast();  // after the last page's form feed
    // Only newlines and ASCII spaces go, so "Record number" reads as "Recordnumber". This is why
    // the expected strings in the slots are either written without spaces or passed through
    // withoutSpaces.
    for (QString& page : pages) page.remove(u'\n').remove(u' ');
    return pages;
}

// The whole record as one string. A phrase broken across a page boundary is found here but not in
// pdfPages.
QString pdfText(const QString& path) { return pdfPages(path).join(QString()); }

// Removes ASCII spaces just as pdfPages does, so "平均值 C：1.51" is searched for as "平均值C：1.51".
QString withoutSpaces(QString text) { return text.remove(u' '); }

bool isEmptyFolder(const QString& path) {
    // Hidden entries count too, so a hidden temporary left beside the record makes the folder
    // non-empty.
    return QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

// Each slot makes its own MainWindow, or runs into its own QTemporaryDir, so nothing carries over
// from one slot to the next.
class ValidationTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

private slots:
    void referenceCasesMatchInTheRealWindow() {
        MainWindow window;
        // Missing controls are checked first, so a failure names the absent box rather than
        // showing up as a mismatch.
        QVERIFY(missingControls(window, referenceCases()).isEmpty());
        for (const CaseOutcome& outcome : checkReferenceCases(window, referenceCases())) {
            // On failure the message gives the case id and every reason, joined with '|'.
            QVERIFY2(outcome.matches(),
                     qPrintable(caseId(*outcome.reference) + u' ' + reasons(outcome).join(u'|')));
        }
    }

    // Each wrong case alone, through the window: found by the one check it fails.
    void eachWrongCaseFailsThroughItsOwnCheck_data() {
        // index picks a row of kWrongCases. kind is a Difference::Kind stored as int for QTest.
        // box is the zero-based box the difference is reported on.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("box");
        // RESULT-1's second result, the mean, is box 1. TYPED-1's only input is box 0. EXTRA-IN's
        // third input is box 2. EXTRA-OUT's second result is box 1.
        QTest::newRow("result differs") << 1 << int(Difference::ResultDiffers) << 1;
        QTest::newRow("typed text not taken") << 2 << int(Difference::InputNotTaken) << 0;
        QTest::newRow("input for a box it lacks") << 3 << int(Difference::NoSuchInputBox) << 2;
        QTest::newRow("result for a box it lacks") << 4 << int(Difference::NoSuchResultBox) << 1;
    }
    void eachWrongCaseFailsThroughItsOwnCheck() {
        QFETCH(int, index);
        QFETCH(int, kind);
        QFETCH(int, box);
        MainWindow window;
        const auto outcomes =
            checkReferenceCases(window, std::span(&kWrongCases[std::size_t(index)], 1));
        const std::vector<Difference> want{{Difference::Kind(kind), std::size_t(box)}};
        // Compared with a vector of exactly one difference, so a case that also failed some other
        // check fails this row.
        QVERIFY2(outcomes.front().differences == want,
                 qPrintable(reasons(outcomes.front()).join(u'|')));
    }

    void aWrongFixtureIsExplainedOnTheConsoleAndInTheRecord() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("record.pdf"));
        QString consoleText;
        QTextStream console(&consoleText);
        // Four of the five cases differ, so the run must end with kSomeDiffer rather than
        // kAllMatch.
        QCOMPARE(runValidation(kWrongCases, {path, false}, console), int(kSomeDiffer));

        // Texts of both: each typed input, each result shown, each reason with its box.
        const QString kShown[] = {
            QStringLiteral("符合 matches: OK-1"),
            QStringLiteral("不符合 differs: RESULT-1"),
            QStringLiteral("键入 typed C1=1, C2=2; 实得 obtained 累加值：3.00, 平均值 C：1.50"),
            QStringLiteral("平均值 C：预期 expected “1.51”，实得 obtained “1.50”"),
            QStringLiteral("键入 typed x=1e4; 实得 obtained Z：3.741657386774"),
            QStringLiteral("x：键入 typed “1e4”，框中显示 the box shows “14”"),
            QStringLiteral("键入 typed x=2, y=10, 第 3 个输入（无此框 no such box）=5"),
            QStringLiteral("第 3 个输入 “5”：此计算没有该输入框"),
            QStringLiteral("第 2 个预期 “4”：此计算没有该结果框"),
        };
        for (const QString& text : kShown) {
            // On failure the message shows the missing text followed by the whole console.
            QVERIFY2(consoleText.contains(text), qPrintable(text + u'\n' + consoleText));
        }
        // The case that matches must not be listed among those that differ.
        QVERIFY2(!consoleText.contains(u"不符合 differs: OK-1"), qPrintable(consoleText));

        // This is a return, not a QSKIP, so on Windows or in the emulator the slot passes on its
        // console checks alone.
        if (!kReadsPdf || !tessaril::testing::canStartPrograms()) return;
        const QString record = pdfText(path);
        // The summary names the four differing cases in the table's order and the total of five.
        QVERIFY2(record.contains(u"4项不符合：RESULT-1、TYPED-1、EXTRA-IN、EXTRA-OUT（共5项）"),
                 qPrintable(record));
        // The obtained column beside the expected one, and every reason.
        const QString kRecorded[] = {
            QStringLiteral("平均值 C：1.51"),
            QStringLiteral("平均值 C：1.50"),
            QStringLiteral("C1=1"),
            QStringLiteral("x=1e4"),
            QStringLiteral("第 3 个输入（无此框 no such box）=5"),
            QStringLiteral("第 2 个结果（无此框 no such box）：4"),
            kShown[3],
            kShown[5],
            kShown[7],
            kShown[8],
        };
        for (const QString& text : kRecorded) {
            // The record's text has had its spaces removed, so each expected text is stripped the
            // same way.
            QVERIFY2(record.contains(withoutSpaces(text)), qPrintable(text + u'\n' + record));
        }
        // Page 1 lists the cases that differ with every reason, and no other case.
        const QString first = pdfPages(path).value(0);
        const qsizetype from = first.indexOf(u"偏差Deviations");
        // If the signature heading is missing, indexOf gives -1 and the length is negative, so mid
        // returns the rest of the page. The size check below then fails, which proves the heading
        // comes after the deviations.
        const QString deviations = first.mid(from, first.indexOf(u"签字Signatures") - from);
        // A from of -1 means page 1 has no deviations heading at all.
        QVERIFY2(from >= 0 && deviations.size() < first.size() - from, qPrintable(first));
        for (const QString& text : {kShown[3], kShown[5], kShown[7], kShown[8]}) {
            QVERIFY2(deviations.contains(withoutSpaces(text)),
                     qPrintable(text + u'\n' + deviations));
        }
        // The matching case must not appear in the deviations section.
        QVERIFY2(!deviations.contains(u"OK-1"), qPrintable(deviations));
    }

    void recordHoldsTheIdentityAndEveryCase() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("record.pdf"));
        QString consoleText;
        QTextStream console(&consoleText);
        // Every reference case matches, so the run must end with kAllMatch.
        QCOMPARE(runValidation(referenceCases(), {path, false}, console), int(kAllMatch));
        // Written beside, then renamed: nothing but the record is left.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("record.pdf")});
        if (!kReadsPdf) QSKIP("pdftotext is a tool of the build machine, not of Windows");
        if (!tessaril::testing::canStartPrograms())
            QSKIP("this emulator lets the test start no other program");
        const QString record = pdfText(path);
        // Empty text means pdftotext failed or is absent, as outputOf gives nothing in either
        // case.
        QVERIFY2(!record.isEmpty(), "pdftotext read nothing");
        const RunIdentity run = thisRun();
        for (const QString& field :
             {QStringLiteral("程序名称Program"), run.program, QStringLiteral("版本Version"),
              run.version, QStringLiteral("构建Build"), run.build, QStringLiteral("SHA-256"),
              run.executableSha256, QStringLiteral("操作系统Operatingsystem"),
              QStringLiteral("处理器架构Processorarchitecture"), run.architecture,
              QStringLiteral("Qt版本Qtversion"), run.qtVersion,
              QStringLiteral("日期时间Dateandtime"),
              QStringLiteral("确认人：本人按本记录执行了软件确认，结果如实"),
              QStringLiteral("审核人：本人审核了本记录及其结论"), QStringLiteral("姓名Printedname"),
              QStringLiteral("签名Signature")}) {
            // A field with no text would be found in any record, so each one must be non-empty for
            // the check below to mean anything.
            QVERIFY2(!field.isEmpty(), "an identity field is empty");
            // Fields such as the program name may hold spaces, which pdfPages has removed from the
            // record.
            QVERIFY2(record.contains(withoutSpaces(field)), qPrintable(field));
        }
        const auto cases = referenceCases();
        // The all-match summary carries the number of reference cases.
        QVERIFY(record.contains(QStringLiteral("%1项全部符合").arg(cases.size())));
        QVERIFY(record.contains(u"偏差Deviations无：各用例全部符合。"));
        for (const ReferenceCase& reference : cases) {
            // Each case's id and each of its expected texts must appear somewhere in the record.
            QVERIFY2(record.contains(caseId(reference)), qPrintable(caseId(reference)));
            for (const QString& expected : expectedTexts(reference)) {
                QVERIFY2(record.contains(withoutSpaces(expected)),
                         qPrintable(caseId(reference) + u' ' + expected));
            }
        }
    }

    // Page 1 names the record, the cases' digest and the command that made it;
    // every page names the record and its place in it, and each page of the
    // table the cases it holds.
    void everyPageNamesTheRecord() {
        // The skips come before the run, since this slot checks nothing without pdftotext.
        if (!kReadsPdf) QSKIP("pdftotext is a tool of the build machine, not of Windows");
        if (!tessaril::testing::canStartPrograms())
            QSKIP("this emulator lets the test start no other program");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("record.pdf"));
        QString consoleText;
        QTextStream console(&consoleText);
        QCOMPARE(runValidation(referenceCases(), {path, false}, console), int(kAllMatch));
        const QStringList pages = pdfPages(path);
        // More than one page is needed for the per-page and continuation checks to test anything.
        QVERIFY2(pages.size() > 1, qPrintable(pages.join(u'\n')));

        const RunIdentity run = thisRun();
        const auto cases = referenceCases();
        const QString first = pages.front();
        static const QRegularExpression kNumber(QStringLiteral("记录编号Recordnumber([0-9a-f-]+)"));
        // The record number is captured as lowercase hex digits and hyphens. Requiring more than
        // 20 characters rejects a truncated or missing capture.
        const QString number = kNumber.match(first).captured(1);
        QVERIFY2(number.size() > 20, qPrintable(first));
        for (const QString& text :
             {QStringLiteral("用例表SHA-256"), caseTableSha256(cases),
              QStringLiteral("命令行Commandline"), withoutSpaces(run.commandLine)}) {
            // Page 1 must carry the digest of the case table and the command line with its spaces
            // removed.
            QVERIFY2(first.contains(text), qPrintable(text + u'\n' + first));
        }

        // Each page's cases, in the table's order, with no case left out.
        static const QRegularExpression kOnPage(
            QStringLiteral("本页用例Casesonthispage：(?:续(\\S+?)continued；?)?"
                           "(?:(\\S+?)(?:至(\\S+?))?，(\\d+)项)?"));
        // Index of the next case expected to begin. Each page's first case must be cases[next].
        std::size_t next = 0;
        for (qsizetype page = 0; page < pages.size(); ++page) {
            const QString& text = pages[page];
            const QString where = QStringLiteral("page %1: ").arg(page + 1) + text;
            // Every page repeats page 1's record number.
            QVERIFY2(text.contains(QStringLiteral("记录编号Recordnumber") + number),
                     qPrintable(where));
            // Every page gives its own number and the total page count.
            QVERIFY2(text.contains(QStringLiteral("第%1页共%2页").arg(page + 1).arg(pages.size())),
                     qPrintable(where));
            QVERIFY2(text.contains(withoutSpaces(run.program + u' ' + run.version)),
                     qPrintable(where));
            const QRegularExpressionMatch onPage = kOnPage.match(text);
            // A page with no case line, such as one after the table, is checked only for the
            // header fields above.
            if (!onPage.hasMatch()) continue;
            // A case going on from the page before is the last one begun there.
            if (!onPage.captured(1).isEmpty()) {
                // A continuation is only possible after some case has begun, and it must be the
                // last one begun, cases[next - 1].
                QVERIFY2(next > 0, qPrintable(where));
                QCOMPARE(onPage.captured(1), caseId(cases[next - 1]));
            }
            // A page that only continues a case begins none, so next stays the same.
            if (onPage.captured(2).isEmpty()) continue;
            // The page's cases are searched for only above the case line.
            const QString body = text.left(onPage.capturedStart());
            const auto count = onPage.captured(4).toULongLong();
            // This bound is checked before cases[next + count - 1] is read, so a bad count fails
            // here rather than indexing past the end.
            QVERIFY2(count > 0 && next + count <= cases.size(), qPrintable(where));
            QCOMPARE(onPage.captured(2), caseId(cases[next]));
            // A page with a single case has no "至" part. For next = 0 and count = 1, group 2 must
            // then equal cases[0]'s id.
            QCOMPARE(onPage.captured(3).isEmpty() ? onPage.captured(2) : onPage.captured(3),
                     caseId(cases[next + count - 1]));
            for (const ReferenceCase& reference : cases.subspan(next, count)) {
                // Only each case's first expected text is looked for on its page.
                QVERIFY2(body.contains(withoutSpaces(expectedTexts(reference).front())),
                         qPrintable(caseId(reference) + u' ' + where));
            }
            next += count;
        }
        // Once every page is read, every case must have begun on exactly one page.
        QCOMPARE(next, cases.size());
    }

    // PDF/A-1b as the PDF's own metadata declares it, with what PDF/A-1 asks
    // for and nothing it forbids, in a file qpdf finds sound.
    void recordIsPdfA() {
        if (!kReadsPdf) QSKIP("poppler and qpdf are tools of the build machine, not of Windows");
        if (!tessaril::testing::canStartPrograms())
            QSKIP("this emulator lets the test start no other program");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("record.pdf"));
        QString consoleText;
        QTextStream console(&consoleText);
        QCOMPARE(runValidation(referenceCases(), {path, false}, console), int(kAllMatch));

        // pdfinfo -meta prints the file's XMP metadata.
        const QString metadata =
            QString::fromUtf8(outputOf(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path}));
        const RunIdentity run = thisRun();
        for (const QString& field :
             {QStringLiteral("pdfaid:part=\"1\""), QStringLiteral("pdfaid:conformance=\"B\""),
              QStringLiteral("计算软件确认记录 "),
              QStringLiteral("xmp:CreatorTool=\"") + run.program + u' ' + run.version + u'"',
              QStringLiteral("xmp:CreateDate=\"")}) {
            // Part 1, conformance B, the title, and CreatorTool equal to program and version must
            // all be present. For CreateDate only the attribute is checked, not its value.
            QVERIFY2(metadata.contains(field), qPrintable(field + u'\n' + metadata));
        }

        // Non-empty output means qpdf --check exited with 0 and printed its report.
        QVERIFY2(!outputOf(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}).isEmpty(),
                 "qpdf --check finds fault with the record, or qpdf is not installed");
        // Every object written out plainly, streams uncompressed.
        const QString objects = QString::fromLatin1(
            outputOf(QStringLiteral("qpdf"),
                     {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), path,
                      QStringLiteral("-")}));
        // The PDF/A output intent, the metadata stream, the file identifier and embedded font
        // files must all be present.
        for (const char* needed : {"/GTS_PDFA1", "/Metadata", "/ID", "/FontFile"}) {
            QVERIFY2(objects.contains(QLatin1String(needed)), needed);
        }
        // Transparency, encryption, attachments, scripts and links outside.
        for (const char* forbidden :
             {R"(/SMask(?!\s*/None))", R"(/(CA|ca)(?!\s+1(\.0*)?\s))", R"(/S\s*/Transparency)",
              "/Encrypt", "/EmbeddedFiles", "/JavaScript", "/Launch", "/URI"}) {
            const QRegularExpressionMatch found =
                QRegularExpression(QLatin1String(forbidden)).match(objects);
            // On failure the message shows the text that matched.
            QVERIFY2(!found.hasMatch(), qPrintable(found.captured()));
        }
    }

    void noCasesCannotRun() {
        QTemporaryDir dir;
        QString consoleText;
        QTextStream console(&consoleText);
        // An empty span of cases stops the run with kCannotRun before anything is written.
        QCOMPARE(runValidation({}, {dir.filePath(QStringLiteral("record.pdf")), false}, console),
                 int(kCannotRun));
        QVERIFY2(consoleText.contains(u"No reference cases"), qPrintable(consoleText));
        // No record or temporary file is left behind.
        QVERIFY(isEmptyFolder(dir.path()));
    }

    // A box or a button the cases need is not there: exit 2 naming it, no abort.
    void aMissingControlCannotRun_data() {
        QTest::addColumn<QString>("name");
        // Each row is the object name of a control the reference cases use.
        QTest::newRow("input box") << QStringLiteral("编辑框3");
        QTest::newRow("result box") << QStringLiteral("编辑框45");
        QTest::newRow("button") << QStringLiteral("按钮7");
    }
    void aMissingControlCannotRun() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        MainWindow window;
        // Every page is built first so that findChild can reach the controls on all of them.
        window.tabs().buildEveryPage();
        QWidget* missing = window.findChild<QWidget*>(name);
        // The name must really exist, otherwise the test would pass without removing anything.
        QVERIFY(missing);
        // Deleting the child takes it out of the window's tree.
        delete missing;
        QString consoleText;
        QTextStream console(&consoleText);
        // validateIn is given this window, with the control already removed.
        QCOMPARE(validateIn(window, referenceCases(),
                            {dir.filePath(QStringLiteral("record.pdf")), false}, console),
                 int(kCannotRun));
        // The console must name exactly the control that was removed.
        QVERIFY2(consoleText.contains(QStringLiteral("The window lacks: ") + name),
                 qPrintable(consoleText));
        QVERIFY(isEmptyFolder(dir.path()));
    }

    // The window validated lives on the stack: closing it must not delete it.
    void closingTheWindowLeavesItToItsOwner() {
        MainWindow window;
        // The QPointer turns null if the window is deleted.
        const QPointer<MainWindow> alive(&window);
        window.show();
        window.close();
        // Carries out any pending deleteLater, such as one posted by a window set to delete on
        // close. Deleting this stack object would be a second deletion, which the QPointer would
        // show as null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alive);
    }

    void aRecordThatCannotBeWrittenLeavesNothing() {
        QTemporaryDir dir;
        // The subfolder does not exist, so writing the record fails.
        const QString path = dir.filePath(QStringLiteral("missing/record.pdf"));
        QString consoleText;
        QTextStream console(&consoleText);
        QCOMPARE(runValidation(referenceCases(), {path, false}, console), int(kCannotRun));
        // The message gives the path in the platform's native separators.
        QVERIFY2(consoleText.contains(QStringLiteral("Cannot write the record: ") +
                                      QDir::toNativeSeparators(path)),
                 qPrintable(consoleText));
        // A failed write leaves nothing behind, not even a temporary file.
        QVERIFY(isEmptyFolder(dir.path()));
    }
};

}  // namespace tessaril

// Creates the application, calls initMain first where a class defines one, and runs every private
// slot.
QTEST_MAIN(tessaril::ValidationTest)
#include "validation_test.moc"
