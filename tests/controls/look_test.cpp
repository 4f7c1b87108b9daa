// Song text: which bitmap strikes an EBLC table lists, and that the window's
// Song face is drawn from its own bitmaps, unsmoothed, at the sizes it has them
// for and smoothed at the others.
#include "controls/look.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QtEndian>

#include "calculation_test.h"
#include "controls/bitmap_strikes.h"

namespace tessaril {
namespace {

// One bitmap size record, reduced to the three fields the reader looks at.
struct Strike {
    int ppemX;
    int ppemY;
    int bitDepth;
};

// An EBLC table listing `listed` sizes, with a record for each strike.
QByteArray eblcTable(quint32 listed, const QList<Strike>& strikes) {
    // An 8-byte header followed by one 48-byte size record per strike, zero-filled. Two strikes
    // make 104 bytes.
    QByteArray table(8 + 48 * strikes.size(), '\0');
    auto* bytes = reinterpret_cast<uchar*>(table.data());
    // Both header words are big-endian. The second one is the count of sizes the table claims to
    // list.
    qToBigEndian<quint32>(0x00020000, bytes);
    qToBigEndian<quint32>(listed, bytes + 4);
    for (qsizetype i = 0; i < strikes.size(); ++i) {
        // ppemX, ppemY and bit depth sit at bytes 44 to 46 of each record, and every other byte
        // stays zero.
        uchar* size = bytes + 8 + 48 * i + 44;
        size[0] = uchar(strikes[i].ppemX);
        size[1] = uchar(strikes[i].ppemY);
        size[2] = uchar(strikes[i].bitDepth);
    }
    return table;
}

// A sample of the window's texts, drawn black on white.
QImage drawnSample(const QFont& font) {
    QImage image(160, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("计算显示值 C1 5"));
    painter.end();
    return image;
}

QSet<QRgb> colours(const QImage& image) {
    QSet<QRgb> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) found.insert(image.pixel(x, y));
    }
    return found;
}

// Counts only pure black pixels, so grey edge pixels are left out.
int blackPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == qRgb(0, 0, 0);
    }
    return count;
}

}  // namespace

class LookTest : public testing::CalculationTest {
    Q_OBJECT

private slots:
    void strikesListed_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QList<int>>("strikes");
        QTest::newRow("no table") << QByteArray() << QList<int>{};
        // Six bytes end before the 8-byte header does, so no strikes can be read.
        QTest::newRow("cut off inside the header") << eblcTable(1, {}).left(6) << QList<int>{};
        QTest::newRow("none listed") << eblcTable(0, {}) << QList<int>{};
        // Only 1-bit strikes count.
        QTest::newRow("six 1-bit strikes")
            << eblcTable(
                   6,
                   {{11, 11, 1}, {12, 12, 1}, {13, 13, 1}, {14, 14, 1}, {15, 15, 1}, {16, 16, 1}})
            << QList<int>{11, 12, 13, 14, 15, 16};
        // The 8-bit and 32-bit strikes are left out, so only 13 remains.
        QTest::newRow("grey and colour strikes left out")
            << eblcTable(3, {{12, 12, 8}, {13, 13, 1}, {14, 14, 32}}) << QList<int>{13};
        // A strike of 12 by 14 is left out, as only square strikes count.
        QTest::newRow("strikes of unequal width and height left out")
            << eblcTable(2, {{12, 14, 1}, {16, 16, 1}}) << QList<int>{16};
        QTest::newRow("a record cut off by the end")
            << eblcTable(2, {{12, 12, 1}, {16, 16, 1}}).chopped(10) << QList<int>{12};
        QTest::newRow("more listed than the table holds")
            << eblcTable(0xFFFFFFFF, {{12, 12, 1}, {13, 13, 1}}) << QList<int>{12, 13};
        QTest::newRow("fewer listed than the table holds")
            << eblcTable(1, {{12, 12, 1}, {13, 13, 1}}) << QList<int>{12};
    }
    void strikesListed() {
        QFETCH(QByteArray, table);
        QFETCH(QList<int>, strikes);
        QCOMPARE(oneBitStrikes(table), strikes);
    }

    // The face the window is laid out for; another installed face draws as its
    // own strikes say, which these rows do not know.
    void songTextIsUnsmoothedAtTheFacesBitmapSizes_data() {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("fromBitmaps");
        for (int size = 10; size <= 20; ++size) {
            // Rows expect bitmap drawing from 11 px to 16 px only.
            const bool fromBitmaps = size >= 11 && size <= 16;
            QTest::addRow("%d px", size) << size << false << fromBitmaps;
            QTest::addRow("%d px bold", size) << size << true << fromBitmaps;
        }
    }
    void songTextIsUnsmoothedAtTheFacesBitmapSizes() {
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, fromBitmaps);
        const QFont font = songFont(pixelSize, bold);
        // Other faces have strikes of their own that these rows cannot know about.
        if (QFontInfo(font).family() != QStringLiteral("AR PL UMing CN")) {
            QSKIP("Song is drawn in another face here");
        }
        QCOMPARE((font.styleStrategy() & QFont::NoAntialias) != 0, fromBitmaps);
        // Black and white only where drawn from bitmaps; grey edges elsewhere.
        QCOMPARE(colours(drawnSample(font)).size() == 2, fromBitmaps);
    }

    void boldBitmapTextIsDarkerButNotFilledIn_data() {
        QTest::addColumn<int>("pixelSize");
        for (int size = 11; size <= 16; ++size) QTest::addRow("%d px", size) << size;
    }
    void boldBitmapTextIsDarkerButNotFilledIn() {
        QFETCH(int, pixelSize);
        const int regular = blackPixels(drawnSample(songFont(pixelSize)));
        const int bold = blackPixels(drawnSample(songFont(pixelSize, true)));
        // Integer arithmetic. With 400 regular pixels, bold must give more than 500 and fewer than
        // 800.
        QVERIFY2(bold > regular * 5 / 4,
                 qPrintable(QString("%1 against %2").arg(bold).arg(regular)));
        QVERIFY2(bold < regular * 2, qPrintable(QString("%1 against %2").arg(bold).arg(regular)));
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::LookTest)
#include "look_test.moc"
