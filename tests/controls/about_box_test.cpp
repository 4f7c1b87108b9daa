// The about box's sunken frame keeps all four sides at whole and fractional
// scale factors.
#include "controls/about_box.h"

#include <QImage>
#include <QTest>

#include "calculation_test.h"
#include "controls/look.h"

namespace tessaril {
namespace {

// Whether a logical line one pixel wide shows in a picture drawn at this scale:
// each device pixel along it has, somewhere across the line's width (rounded
// outward), a pixel unlike the background.
bool lineDrawn(const QImage& image, QRect line, qreal scale, QRgb background) {
    const QRect pixels =
        QRectF(QPointF(line.topLeft()) * scale, QSizeF(line.size()) * scale).toAlignedRect();
    const bool vertical = line.height() > line.width();
    const int length = vertical ? pixels.height() : pixels.width();
    const int width = vertical ? pixels.width() : pixels.height();
    for (int along = 0; along < length; ++along) {
        bool shows = false;
        for (int across = 0; across < width; ++across) {
            const QPoint pixel =
                pixels.topLeft() + (vertical ? QPoint(across, along) : QPoint(along, across));
            shows = shows || image.pixel(pixel) != background;
        }
        if (!shows) return false;
    }
    return true;
}

}  // namespace

class AboutBoxTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

private slots:
    void frameIsWholeAtEveryScale_data() {
        QTest::addColumn<qreal>("scale");
        for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5}) {
            QTest::addRow("%g", scale) << scale;
        }
    }
    void frameIsWholeAtEveryScale() {
        QFETCH(qreal, scale);
        // The bottom panel's about box, with its place in the panel.
        QWidget panel;
        fillWithFaceColour(panel);
        panel.resize(160, 96);
        AboutBox box(QStringLiteral("版本：V1.0\n语言：简体中文"), QStringLiteral("关于本软件"),
                     &panel);
        box.setGeometry(8, 16, 144, 72);

        QImage image(panel.size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        panel.render(&image);

        // Each side's line, one pixel wide, sampled around its middle, away
        // from the corners and the text; it must differ from the box's inside.
        const QRect place = box.geometry();
        const QRgb inside = image.pixel(QPointF(place.center()).toPoint() * scale);
        const int midX = place.center().x();
        const int midY = place.center().y();
        const struct {
            const char* side;
            QRect line;
        } sides[] = {
            {"left", QRect(place.left(), midY - 8, 1, 16)},
            {"top", QRect(midX - 8, place.top(), 16, 1)},
            {"right", QRect(place.right(), midY - 8, 1, 16)},
            {"bottom", QRect(midX - 8, place.bottom(), 16, 1)},
        };
        for (const auto& [side, line] : sides)
            QVERIFY2(lineDrawn(image, line, scale, inside), side);
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::AboutBoxTest)
#include "about_box_test.moc"