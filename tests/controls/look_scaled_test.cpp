// On a screen scaled to 200 %, Qt draws every glyph from its outline, so Song
// text stays smoothed at every size, the bitmap sizes included.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "calculation_test.h"
#include "controls/look.h"

namespace tessaril {

// Each glyph must show grey pixels at a scale factor of 2, including the sizes that look_test
// draws from bitmaps at scale 1.
class LookScaledTest : public testing::CalculationTest {
    Q_OBJECT

public:
    // initMain runs before the application is made, so QT_SCALE_FACTOR is set in time to take
    // effect.
    static void initMain() {
        CalculationTest::initMain();
        qputenv("QT_SCALE_FACTOR", "2");
    }

private slots:
    void songTextIsSmoothed_data() {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        for (int size : {11, 12, 14, 16, 20}) {
            QTest::addRow("%d px", size) << size << false;
            QTest::addRow("%d px bold", size) << size << true;
        }
    }
    void songTextIsSmoothed() {
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        // Confirms the scale factor took effect before anything is drawn.
        QCOMPARE(qGuiApp->devicePixelRatio(), 2.0);
        const QFont font = songFont(pixelSize, bold);
        // The font must not ask for NoAntialias at this scale.
        QVERIFY(!(font.styleStrategy() & QFont::NoAntialias) != 0);

        // 320 by 80 device pixels with a ratio of 2, so the 160 by 40 logical rectangle below
        // fills the image.
        QImage image(QSize(160, 40) * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, 160, 40), Qt::AlignCenter, QStringLiteral("计算显示值"));
        painter.end();
        bool grey = false;
        // Stops at the first pixel that is neither pure black nor pure white. One such grey edge
        // pixel shows the text was smoothed.
        for (int y = 0; y < image.height() && !grey; ++y) {
            for (int x = 0; x < image.width() && !grey; ++x) {
                const QRgb pixel = image.pixel(x, y);
                grey = pixel != qRgb(0, 0, 0) && pixel != qRgb(255, 255, 255);
            }
        }
        QVERIFY(grey);
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::LookScaledTest)
#include "look_scaled_test.moc"
