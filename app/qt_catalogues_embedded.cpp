// The Windows and self-contained Linux programs carry Qt's Chinese catalogue
// inside themselves, as a resource, so they show the same texts wherever they
// are unpacked: a static Qt's own paths point at the machine it was built on.
#include "app/qt_catalogues.h"

namespace tessaril {

QString qtCatalogueFolder() { return QStringLiteral(":/qt-catalogues"); }

}  // namespace tessaril
