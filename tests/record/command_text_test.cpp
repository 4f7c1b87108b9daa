// The command line the record gives reads back, in the platform's shell, as
// the arguments the program was given: only what would be split or changed
// is quoted.
#include "record/command_text.h"

#include <QTest>

namespace tessaril {

// Each data row pairs an argument list with the exact command line one quoting function must
// return, for a Unix shell or for Windows.
class CommandTextTest : public QObject {
    Q_OBJECT

private slots:
    // In these rows an argument the shell would leave alone is written bare, Chinese included, and
    // any other is wrapped whole in single quotes.
    void unixShell_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing to quote")
            << QStringList{"tessaril", "--validate", "--report", "/tmp/record-1.pdf"}
            << QStringLiteral("tessaril --validate --report /tmp/record-1.pdf");
        QTest::newRow("Chinese is plain, a space is not")
            << QStringList{"/opt/T 1/tessaril", "--report=确认记录 1.pdf"}
            << QStringLiteral("'/opt/T 1/tessaril' '--report=确认记录 1.pdf'");
        // Nothing escapes inside single quotes, so a quote closes the quoted part, is written as
        // \' and a new part opens: it's becomes 'it'\''s'.
        QTest::newRow("a single quote") << QStringList{"it's"} << QStringLiteral("'it'\\''s'");
        QTest::newRow("what the shell expands")
            << QStringList{"$HOME", "*.pdf", "a;b"} << QStringLiteral("'$HOME' '*.pdf' 'a;b'");
        // An empty argument must still be written, as '', or the shell would drop it and the
        // arguments after it would shift.
        QTest::newRow("an empty argument") << QStringList{"a", ""} << QStringLiteral("a ''");
    }
    void unixShell() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, text);
        QCOMPARE(unixCommandText(arguments), text);
    }

    // On Windows only arguments with a space, a quote or nothing at all get double quotes, and
    // backslashes count only where a quote follows them.
    void windowsCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing to quote")
            << QStringList{"C:\\T\\tessaril.exe", "--validate", "--report", "r.pdf"}
            << QStringLiteral("C:\\T\\tessaril.exe --validate --report r.pdf");
        QTest::newRow("a space") << QStringList{"C:\\Program Files\\Tessaril\\tessaril.exe",
                                                "--validate"}
                                 << QStringLiteral(
                                        "\"C:\\Program Files\\Tessaril\\tessaril.exe\" --validate");
        // In a\"b the backslash before the quote is doubled and the quote escaped, giving
        // "a\\\"b"; backslashes elsewhere stay single.
        QTest::newRow("a quote, backslashes before it doubled")
            << QStringList{"say \"hi\"", "a\\\"b"}
            << QStringLiteral("\"say \\\"hi\\\"\" \"a\\\\\\\"b\"");
        // The trailing backslash would escape the closing quote, so it is doubled: "C:\my
        // records\\".
        QTest::newRow("backslashes before the closing quote doubled")
            << QStringList{"C:\\my records\\"} << QStringLiteral("\"C:\\my records\\\\\"");
        // The empty argument is written as "" so it still counts as one.
        QTest::newRow("an empty argument") << QStringList{"a", ""} << QStringLiteral("a \"\"");
    }
    void windowsCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, text);
        QCOMPARE(windowsCommandText(arguments), text);
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::CommandTextTest)
#include "command_text_test.moc"
