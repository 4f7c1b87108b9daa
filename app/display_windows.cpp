#include <windows.h>

#include <QByteArray>
#include <QtGlobal>

#include "app/display.h"

namespace tessaril {

// Only the interactive window station is shown on a screen: a service, or a
// remote shell such as ssh, runs in one that nobody sees.
bool displayReachable() {
    USEROBJECTFLAGS flags{};
    return GetUserObjectInformationW(GetProcessWindowStation(), UOI_FLAGS, &flags, sizeof flags,
                                     nullptr) &&
           (flags.dwFlags & WSF_VISIBLE) != 0;
}

// Offscreen, Qt reads its fonts from one folder, by default one beside a Qt
// library a static Qt does not have: the system's Fonts folder holds SimSun.
void prepareOffscreen() {
    if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR")) {
        qputenv("QT_QPA_FONTDIR", qgetenv("WINDIR") + "\\Fonts");
    }
}

}  // namespace tessaril
