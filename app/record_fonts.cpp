/*
 * Registers the platform's extra font files with Qt, then the carried Chinese font only when no
 * installed family covers Simplified Chinese.
 */
#include "app/record_fonts.h"

#include <QFontDatabase>

namespace tessaril {

void addRecordFonts() {
    for (const QString& file : platformFontFiles()) QFontDatabase::addApplicationFont(file);
    if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty()) {
        QFontDatabase::addApplicationFont(carriedFontFile());
    }
}

}  // namespace tessaril
