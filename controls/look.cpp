#include "controls/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QRawFont>
#include <QStringList>
#include <QWidget>
#include <algorithm>

#include "controls/bitmap_strikes.h"

namespace tessaril {

namespace {

constexpr int kGuiPixelSize = 12;

// The family that stands for "宋体": the first of its stand-ins, in order of
// preference, that is installed, worked out once from the font database's
// list of families. AR PL UMing, which the package depends on, comes before
// the other CJK serif faces, whose larger glyphs the fixed layout has no room
// for. Fonts name this family alone, so Qt looks for other faces only when a
// glyph is missing, not for every size and weight it loads.
const QString& songFamily() {
    static const QString family = [] {
        const QStringList wanted{QStringLiteral("宋体"),
                                 QStringLiteral("SimSun"),
                                 QStringLiteral("NSimSun"),
                                 QStringLiteral("AR PL UMing CN"),
                                 QStringLiteral("AR PL UMing TW"),
                                 QStringLiteral("Noto Serif CJK SC"),
                                 QStringLiteral("Source Han Serif SC"),
                                 QStringLiteral("AR PL UKai CN")};
        const QStringList available = QFontDatabase::families();
        const auto installed = std::ranges::find_if(
            wanted, [&available](const QString& name) { return available.contains(name); });
        return installed != wanted.end() ? *installed : wanted.front();
    }();
    return family;
}

QFont plainSongFont(int pixelSize, bool bold) {
    QFont font(songFamily());
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The pixel sizes at which text in the Song family is drawn from its 1-bit
// bitmaps when unsmoothed, read once through the GUI font drawn unsmoothed: the
// same font engine the window then uses. Only Qt's FreeType engine draws the
// bitmaps; the native Windows engine drew unsmoothed text broken, so there the
// list is empty and all text stays smoothed (the tests' offscreen platform on
// Windows draws with FreeType).
const QList<int>& songStrikes() {
    static const QList<int> strikes = [] {
        if (QGuiApplication::platformName() == QLatin1String("windows")) return QList<int>{};
        QFont font = plainSongFont(kGuiPixelSize, false);
        font.setStyleStrategy(QFont::NoAntialias);
        return oneBitStrikes(QRawFont::fromFont(font).fontTable("EBLC"));
    }();
    return strikes;
}

}  // namespace

QFont songFont(int pixelSize, bool bold) {
    QFont font = plainSongFont(pixelSize, bold);
    // Where the family has a bitmap for the size, unsmoothed text is drawn
    // from it, sharper than smoothed outlines. On a scaled screen Qt draws
    // every glyph from its outline, so there the text stays smoothed.
    if (qFuzzyCompare(qGuiApp->devicePixelRatio(), 1.0) && songStrikes().contains(pixelSize)) {
        font.setStyleStrategy(QFont::NoAntialias);
    }
    return font;
}

QFont guiFont() { return songFont(kGuiPixelSize); }

QFont fontFor(FontSpec font) {
    return font.guiFont ? guiFont() : songFont(font.pixelSize, font.bold);
}

QColor faceColour() { return QApplication::palette().color(QPalette::Button); }

void fillWithFaceColour(QWidget& control) {
    QPalette colours = control.palette();
    colours.setColor(QPalette::Window, faceColour());
    colours.setColor(QPalette::WindowText, Qt::black);
    control.setPalette(colours);
    control.setAutoFillBackground(true);
}

QString displayText(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

}  // namespace tessaril
