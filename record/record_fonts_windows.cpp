#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

#include "record/record_fonts.h"

namespace tessaril {

namespace {

// The kinds of font file the offscreen platform reads.
const QStringList kFontFilePatterns{QStringLiteral("*.ttf"), QStringLiteral("*.ttc"),
                                    QStringLiteral("*.otf"), QStringLiteral("*.otc")};

bool isFontFile(const QString& file) {
    return std::ranges::any_of(kFontFilePatterns, [&file](const QString& pattern) {
        return file.endsWith(pattern.mid(1), Qt::CaseInsensitive);
    });
}

// The files the registry lists as installed fonts: a bare name lies in the
// system's Fonts folder, a full path anywhere (a user's own fonts, or those
// Wine takes from the system it runs on).
QStringList registeredFontFiles(const QString& key, const QDir& systemFonts) {
    const QSettings fonts(key, QSettings::NativeFormat);
    QStringList files;
    for (const QString& name : fonts.childKeys()) {
        const QString file = fonts.value(name).toString();
        if (!file.isEmpty()) files << QDir::cleanPath(systemFonts.absoluteFilePath(file));
    }
    return files;
}

}  // namespace

// The offscreen platform reads the system's Fonts folder alone (QT_QPA_FONTDIR);
// Windows itself also draws with the fonts a user installed for themselves and
// with those installed by path in the registry.
QStringList platformFontFiles() {
    const QDir systemFonts(qEnvironmentVariable("QT_QPA_FONTDIR"));
    const QString userFonts =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        QStringLiteral("/Microsoft/Windows/Fonts");
    QStringList candidates;
    for (const QString& file : QDir(userFonts).entryList(kFontFilePatterns, QDir::Files)) {
        candidates << QDir(userFonts).absoluteFilePath(file);
    }
    constexpr auto kFontsKey = "\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
    candidates << registeredFontFiles(QStringLiteral("HKEY_LOCAL_MACHINE") + kFontsKey, systemFonts)
               << registeredFontFiles(QStringLiteral("HKEY_CURRENT_USER") + kFontsKey, systemFonts);
    QStringList files;
    for (const QString& file : candidates) {
        const bool read = QFileInfo(file).absolutePath().compare(systemFonts.absolutePath(),
                                                                 Qt::CaseInsensitive) == 0;
        if (!read && isFontFile(file) && QFileInfo::exists(file) &&
            !files.contains(file, Qt::CaseInsensitive)) {
            files << file;
        }
    }
    return files;
}

// Every Windows has SimSun, the face the window is laid out for.
void addCarriedWindowFont() {}

}  // namespace tessaril
