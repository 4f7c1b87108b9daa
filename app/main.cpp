// Tessaril: an exact desktop calculator for instrument verification.
#include <QApplication>

#include "app/desktop_integration.h"
#include "app/main_window.h"
#include "core/float_state.h"

int main(int argc, char* argv[]) {
    tessaril::setCalculationFloatState();
    QApplication app(argc, argv);
    tessaril::integrateWithDesktop(app);
    auto* window = new tessaril::MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return QApplication::exec();
}
