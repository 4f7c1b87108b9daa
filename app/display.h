// What the platform offers a program started without a window in mind.
#pragma once

namespace tessaril {

// Whether a window system can be reached: on Linux only when DISPLAY or
// WAYLAND_DISPLAY names one; Windows always has its own.
bool displayReachable();

// Readies the offscreen platform before the application object exists.
void prepareOffscreen();

// Lets console output reach the shell that started the program, where a
// window program has no console of its own.
void attachToConsole();

}  // namespace tessaril
