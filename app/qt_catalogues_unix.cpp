// On Linux Qt's catalogues are the system's, installed beside Qt.
#include <QLibraryInfo>

#include "app/qt_catalogues.h"

namespace tessaril {

QString qtCatalogueFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

}  // namespace tessaril
