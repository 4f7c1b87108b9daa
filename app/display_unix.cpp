#include <QtGlobal>

#include "app/display.h"

namespace tessaril {

bool displayReachable() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Fonts come from fontconfig as on the desktop.
void prepareOffscreen() {}

}  // namespace tessaril
