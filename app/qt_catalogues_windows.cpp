// On Windows the program carries Qt's Chinese catalogue inside itself, so it
// shows the same texts wherever it is unpacked: a static Qt's own paths point
// at the machine it was built on.
#include "app/qt_catalogues.h"

// Qt resources in a static library are registered by hand.
static void registerCatalogues() {
    static const int registered = [] {
        Q_INIT_RESOURCE(qt_catalogues);
        return 0;
    }();
    Q_UNUSED(registered);
}

namespace tessaril {

QString qtCatalogueFolder() {
    registerCatalogues();
    return QStringLiteral(":/qt-catalogues");
}

}  // namespace tessaril
