#include <QFontDatabase>

#include "record/record_fonts.h"

namespace tessaril {

// fontconfig finds for the record the fonts the desktop has.
QStringList platformFontFiles() { return {}; }

// The self-contained build carries AR PL UMing for desks without it; the
// Debian package depends on it instead.
void addCarriedWindowFont() {
#ifdef TESSARIL_FONT_BESIDE_PROGRAM
    if (!QFontDatabase::families().contains(QStringLiteral("AR PL UMing CN"))) {
        QFontDatabase::addApplicationFont(carriedFontFile());
    }
#endif
}

}  // namespace tessaril
