#include "record/record_fonts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>

namespace tessaril {

void addRecordFonts() {
    for (const QString& file : platformFontFiles()) QFontDatabase::addApplicationFont(file);
    if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty()) {
        QFontDatabase::addApplicationFont(carriedFontFile());
    }
}

#ifdef TESSARIL_FONT_BESIDE_PROGRAM
// In the folder "fonts" beside the program, where the Windows and the
// self-contained Linux packages put it under the name it has on Debian.
QString carriedFontFile() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/") +
           QFileInfo(QStringLiteral(TESSARIL_CARRIED_FONT)).fileName();
}
#else
// The font the Debian package depends on, read where Debian installs it: a
// font configuration that leaves it out still leaves the record its Chinese.
QString carriedFontFile() { return QStringLiteral(TESSARIL_CARRIED_FONT); }
#endif

}  // namespace tessaril
