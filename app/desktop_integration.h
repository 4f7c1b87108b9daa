// What ties the running program to the desktop it runs on: the desktop entry
// its windows belong to, and Qt's own texts in Chinese, in the window's font.
#pragma once

class QCoreApplication;

namespace tessaril {

// The installed desktop entry's name, without ".desktop".
inline constexpr const char* kDesktopFileName = TESSARIL_APP_ID;

// Names the desktop entry, so that docks and Wayland compositors show its icon
// for the window, and installs Qt's zh_CN translation for the toolkit's own
// texts (a box's right-click menu, for one), whatever the desktop's locale.
// Without the translation installed, Qt's texts stay English. Those texts are
// drawn in the window's GUI font.
void integrateWithDesktop(QCoreApplication& app);

}  // namespace tessaril
