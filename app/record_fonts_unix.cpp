#include "app/record_fonts.h"

namespace tessaril {

// fontconfig finds for the record the fonts the desktop has.
QStringList platformFontFiles() { return {}; }

// The font the package depends on, read where Debian installs it: a font
// configuration that leaves it out still leaves the record its Chinese.
QString carriedFontFile() { return QStringLiteral(TESSARIL_CARRIED_FONT); }

}  // namespace tessaril
