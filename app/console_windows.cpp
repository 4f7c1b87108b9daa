#include <windows.h>

#include <cstdio>

#include "app/console.h"

namespace tessaril {

namespace {

bool missing(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

}  // namespace

// A window program started from cmd gets no standard streams: each one
// missing is opened on the parent's console, the others keep their file or pipe.
void attachToConsole() {
    const bool noOutput = missing(STD_OUTPUT_HANDLE);
    const bool noErrors = missing(STD_ERROR_HANDLE);
    if (!(noOutput || noErrors) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (noOutput) std::freopen("CONOUT$", "w", stdout);
    if (noErrors) std::freopen("CONOUT$", "w", stderr);
}

}  // namespace tessaril
