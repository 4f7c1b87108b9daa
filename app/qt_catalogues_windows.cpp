// On Windows the program carries Qt's Chinese catalogue inside itself, as a
// resource, so it shows the same texts wherever it is unpacked: a static Qt's
// own paths point at the machine it was built on.
#include "app/qt_catalogues.h"

namespace tessaril {

QString qtCatalogueFolder() { return QStringLiteral(":/qt-catalogues"); }

}  // namespace tessaril
