// The controls outside the pages: the clock label (its place here is only
// where it starts; the main window sizes and places it for its font), and the bottom panel 分组框3
// with the about box, the maker's logo, name and links, the day of the week and the exit button.
#pragma once

#include <span>

#include "controls/control_rows.h"

namespace tessaril::bottom_panel {

// Click handler of the exit button: asks the window to close once the click
// has been handled; the window is then destroyed.
void closeMainWindow(QWidget& window);

// The rows other code refers to; each is also a row of the table.
inline constexpr TransparentLabelRow kClockText =
    transparentLabel("透明标签29", nullptr, {408, 0, 160, 32}, "", {.font = kGuiFont});
inline constexpr GroupBoxRow kPanel = groupBox("分组框3", nullptr, {0, 376, 592, 104}, "");
inline constexpr AboutBoxRow kAboutBox = aboutBox(
    "编辑框18", "分组框3", {8, 16, 144, 72},
    "\r\n版本：V1.0\r\n语言：简体中文\r\n作者：林晓舟\r\n日期：2015年1月29日", "关于本软件");
inline constexpr TransparentLabelRow kDayNumber =
    transparentLabel("透明标签32", "分组框3", {472, 16, 24, 16}, "", {.font = kGuiFont});
inline constexpr ButtonRow kExitButton =
    button("按钮2", "分组框3", {480, 40, 96, 40}, "退出", kSong16Bold, closeMainWindow);

// 选择夹1 is not a row: the main window builds the tab control itself.
std::span<const ControlRow> table();

}  // namespace tessaril::bottom_panel
