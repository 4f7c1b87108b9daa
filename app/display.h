// What the platform offers a program started without a window in mind.
#pragma once

namespace tessaril {

// Whether a window system can be reached: on Linux only when DISPLAY or
// WAYLAND_DISPLAY names one; on Windows only from the interactive desktop,
// not from a service or a remote shell.
bool displayReachable();

// Readies the offscreen platform before the application object exists.
void prepareOffscreen();

}  // namespace tessaril
