#include <windows.h>

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>

#include "app/display.h"

namespace tessaril {

bool displayReachable() { return true; }

// Offscreen, Qt reads its fonts from one folder, by default one beside a Qt
// library a static Qt does not have: the system's Fonts folder holds SimSun.
void prepareOffscreen() {
    if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR")) {
        qputenv("QT_QPA_FONTDIR", qgetenv("WINDIR") + "\\Fonts");
    }
}

// Output already redirected to a file or pipe is left where it goes.
void attachToConsole() {
    if (GetStdHandle(STD_OUTPUT_HANDLE) == nullptr && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
}

}  // namespace tessaril
