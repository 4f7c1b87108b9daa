// Writing the record, whichever path names it: whole or not at all, with the
// mode the umask gives, an earlier file kept unless named to be replaced, and
// every failure said with its reason; the dated record into a Documents folder
// that cannot take it exits 2 and leaves nothing.
#include "record/record_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include "app/validation_run.h"
#include "calculation_test.h"
#include "core/reference_cases.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tessaril {

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden entries are listed too, so a temporary file left beside the record, even one starting
// with a dot, shows up in the comparisons.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class RecordFileTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

private slots:
    // Replace must write over the earlier file; Keep must leave its bytes as they were.
    void anEarlierFileIsReplacedOnlyWhenNamed_data() {
        QTest::addColumn<int>("existing");
        QTest::addColumn<bool>("written");
        QTest::newRow("named with --report") << int(Existing::Replace) << true;
        QTest::newRow("a dated record") << int(Existing::Keep) << false;
    }
    void anEarlierFileIsReplacedOnlyWhenNamed() {
        // The data column holds Existing as an int, cast back when it is passed to writeWhole.
        QFETCH(int, existing);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("record.pdf"));
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        const Written file = writeWhole(path, "new", Existing(existing));
        // An empty path marks a write that did not take place.
        QCOMPARE(file.path.isEmpty(), !written);
        QCOMPARE(contentOf(path), written ? QByteArray("new") : QByteArray("earlier"));
        // A failed rename says why, and the file written beside is gone.
        if (!written) {
            QVERIFY2(file.error.contains(u"record.pdf: Destination file exists"),
                     qPrintable(file.error));
        }
        // Only record.pdf may remain, whether or not it was replaced.
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("record.pdf")});
    }

    void aNewRecordHasTheModeTheUmaskGives_data() {
        QTest::addColumn<int>("existing");
        QTest::newRow("named with --report") << int(Existing::Replace);
        QTest::newRow("a dated record") << int(Existing::Keep);
    }
    void aNewRecordHasTheModeTheUmaskGives() {
#ifdef Q_OS_UNIX
        QFETCH(int, existing);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("record.pdf"));
        // The expected mode 0640 is 0666 with the 027 bits cleared; the earlier umask is put back
        // straight after the write so later tests see it unchanged.
        const mode_t earlier = umask(027);
        const Written file = writeWhole(path, "pdf", Existing(existing));
        umask(earlier);
        QVERIFY2(!file.path.isEmpty(), qPrintable(file.error));
        // ReadUser and WriteUser are masked out because Qt reports them for the current user on
        // top of the owner bits; what remains must be exactly owner read and write plus group
        // read.
        QCOMPARE(
            QFileInfo(path).permissions() & ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
#else
        QSKIP("Windows files have no mode bits");
#endif
    }

    void datedRecordsNeverReplaceEarlierOnes() {
        QTemporaryDir dir;
        // A fixed date keeps the file names predictable.
        const QDate date(2026, 3, 14);
        QStringList written;
        for (const char* content : {"first", "second", "third"}) {
            const Written file = writeNewDated(dir.path(), QStringLiteral("记录"), date, content);
            QVERIFY2(!file.path.isEmpty(), qPrintable(file.error));
            written << QFileInfo(file.path).fileName();
        }
        // Later records on the same date get (2) and (3) before .pdf instead of replacing the
        // first.
        QCOMPARE(written, (QStringList{"记录 2026-03-14.pdf", "记录 2026-03-14 (2).pdf",
                                       "记录 2026-03-14 (3).pdf"}));
        QCOMPARE(contentOf(dir.filePath(written[0])), QByteArray("first"));
        // Three writes leave three files and nothing else.
        QCOMPARE(entries(dir.path()).size(), 3);
    }

    // The desktop action's record, with a Documents folder it cannot write into.
    void anUnwritableDocumentsFolderCannotTakeTheRecord_data() {
        QTest::addColumn<bool>("folderIsAFile");
        QTest::newRow("Documents is a file") << true;
        QTest::newRow("Documents is read-only") << false;
    }
    void anUnwritableDocumentsFolderCannotTakeTheRecord() {
#ifdef Q_OS_UNIX
        QFETCH(bool, folderIsAFile);
        // Root can write into a folder without write permission, so the failure this row needs
        // would not happen.
        if (!folderIsAFile && geteuid() == 0) QSKIP("root writes into a read-only folder");
        QTemporaryDir home;
        const QString documents = home.filePath(QStringLiteral("Documents"));
        // An empty regular file named Documents takes the folder's place.
        if (folderIsAFile) {
            QFile file(documents);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
            // Read and execute only: the folder can be listed and entered but not written into.
            QVERIFY(QFile::setPermissions(documents, QFile::ReadOwner | QFile::ExeOwner));
        }
        // HOME and XDG_CONFIG_HOME point into the temporary home so the Documents folder is looked
        // up there; the old values are kept to be put back.
        const QByteArray earlierHome = qgetenv("HOME");
        const QByteArray earlierConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
        QString consoleText;
        QTextStream console(&consoleText);
        const int status = runValidation(referenceCases(), {{}, false}, console);
        // The environment is restored before any check, because a failing QCOMPARE returns from
        // the slot and would leave it changed.
        qputenv("HOME", earlierHome);
        qputenv("XDG_CONFIG_HOME", earlierConfig);
        // The failed dated record must give kCannotRun and name the Documents path in the console
        // text.
        QCOMPARE(status, int(kCannotRun));
        QVERIFY2(consoleText.contains(QStringLiteral("Cannot write the record: ") + documents),
                 qPrintable(consoleText));
        // Nothing may be created beside Documents, and a read-only Documents must stay empty.
        QCOMPARE(entries(home.path()), QStringList{QStringLiteral("Documents")});
        if (!folderIsAFile) QCOMPARE(entries(documents), QStringList());
        // Write permission is given back so the temporary folder can be removed when home goes out
        // of scope.
        QFile::setPermissions(documents, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#else
        QSKIP("Windows finds the Documents folder through the shell, not HOME");
#endif
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::RecordFileTest)
#include "record_file_test.moc"
