#include "controls/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace tessaril {

namespace {

// The families that stand for "宋体", in order of preference, as far as they
// are installed. AR PL UMing, which the package depends on, comes before the
// other CJK serif faces, whose larger glyphs the fixed layout has no room for.
// Worked out once from the font database's list of families, so that fonts
// carry no family the matcher would look for in vain, each time a control
// first lays out its text.
const QStringList& songFamilies() {
    static const QStringList families = [] {
        const QStringList wanted{QStringLiteral("宋体"),
                                 QStringLiteral("SimSun"),
                                 QStringLiteral("NSimSun"),
                                 QStringLiteral("AR PL UMing CN"),
                                 QStringLiteral("AR PL UMing TW"),
                                 QStringLiteral("Noto Serif CJK SC"),
                                 QStringLiteral("Source Han Serif SC"),
                                 QStringLiteral("AR PL UKai CN")};
        const QStringList available = QFontDatabase::families();
        QStringList installed;
        for (const QString& family : wanted) {
            if (available.contains(family)) installed << family;
        }
        return installed.isEmpty() ? wanted : installed;
    }();
    return families;
}

}  // namespace

QFont songFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(songFamilies());
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont guiFont() { return songFont(12); }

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
