// The record's check that it reads as text: Chinese and Latin drawn from a
// font pass, a character no font has is named, a PDF that embeds no font
// (its text drawn as boxes) fails.
#include "record/record_glyph_check.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <QTextDocument>

#include "controls/look.h"

namespace tessaril {

namespace {

enum class Pdf { Printed, BoxesOnly };

// What the check says of the HTML laid out as the record lays it out, and of
// the PDF it was printed into, or of one that holds only filled rectangles.
QString unreadableOf(const QString& html, Pdf kind) {
    QTextDocument document;
    document.setDefaultFont(QFont(songFont(16).family()));
    document.setHtml(html);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        if (kind == Pdf::Printed) {
            document.print(&writer);
        } else {
            QPainter(&writer).fillRect(QRect(100, 100, 400, 100), Qt::black);
        }
    }
    return unreadableText(document, pdf);
}

const QString kRecordLike = QStringLiteral(
    "<h2>计算软件确认记录<br><small>Record of validation</small></h2>"
    "<table border='1'><tr><td>27 项全部符合</td><td>R1 √ −1.#IND</td></tr></table>");

}  // namespace

class RecordGlyphCheckTest : public QObject {
    Q_OBJECT

private slots:
    void namesWhatWouldNotRead_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<Pdf>("pdf");
        QTest::addColumn<QString>("reason");  // the reason given; empty: it reads

        QTest::newRow("Chinese and Latin, lines broken, in a table")
            << kRecordLike << Pdf::Printed << QString();
        // A private-use character of the last plane: no font has it; it alone is named.
        QTest::newRow("a character no font has")
            << QStringLiteral("记录 A\U0010FFFD B") << Pdf::Printed
            << QStringLiteral(
                   "记录的文字无字体可用 no font found for the record's characters: \U0010FFFD");
        QTest::newRow("each such character once, in order")
            << QStringLiteral("<p>\U0010FFFD 记 \U0010FFFC</p><p>\U0010FFFD</p>") << Pdf::Printed
            << QStringLiteral(
                   "记录的文字无字体可用 no font found for the record's characters: "
                   "\U0010FFFD\U0010FFFC");
        QTest::newRow("a PDF without a font")
            << kRecordLike << Pdf::BoxesOnly
            << QStringLiteral("记录未嵌入字体 the record's PDF embeds no font");
    }
    void namesWhatWouldNotRead() {
        QFETCH(QString, html);
        QFETCH(Pdf, pdf);
        QFETCH(QString, reason);
        QCOMPARE(unreadableOf(html, pdf), reason);
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::RecordGlyphCheckTest)
#include "record_glyph_check_test.moc"
