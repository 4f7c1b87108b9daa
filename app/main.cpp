// Tessaril: an exact desktop calculator for instrument verification.
#include <QApplication>
#include <QTextStream>

#include "app/command_line.h"
#include "app/desktop_integration.h"
#include "app/main_window.h"
#include "app/validation_run.h"
#include "core/float_state.h"
#include "core/reference_cases.h"
#include "record/record_fonts.h"

int main(int argc, char* argv[]) {
    tessaril::setCalculationFloatState();
    tessaril::choosePlatform(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(TESSARIL_VERSION));
    tessaril::addCarriedWindowFont();
    // Offscreen, as for a record made from a shell, before the window's font is chosen.
    if (QGuiApplication::platformName() == u"offscreen") tessaril::addRecordFonts();
    tessaril::integrateWithDesktop(app);
    const tessaril::CommandLine commandLine = tessaril::parseCommandLine(QApplication::arguments());
    if (commandLine.validate) {
        // Started from the desktop's menu: no record named, and a display to show on.
        const bool fromDesktop =
            commandLine.report.isEmpty() && QGuiApplication::platformName() != u"offscreen";
        QTextStream console(stdout);
        return tessaril::runValidation(tessaril::referenceCases(),
                                       {commandLine.report, fromDesktop}, console);
    }
    auto* window = new tessaril::MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return QApplication::exec();
}
