#include "app/desktop_integration.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include "app/qt_catalogues.h"
#include "controls/look.h"

namespace tessaril {

void integrateWithDesktop(QCoreApplication& app) {
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kDesktopFileName));
    // Qt's own texts in the window's font; nothing then loads a second family.
    QApplication::setFont(guiFont());
    // The window speaks Chinese, so the toolkit does too. Only the catalogue of
    // the Qt module in use is loaded.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                         QStringLiteral("_"), qtCatalogueFolder())) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace tessaril
