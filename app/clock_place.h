// Where the clock label 透明标签29 goes in the window, and how wide it is:
// wide enough for every text the clock can show in the label's own font.
#pragma once

#include <QRect>

class QFontMetrics;

namespace tessaril {

// The width of the widest text the clock can show: its longest form with
// every digit the font's widest.
int widestClockText(const QFontMetrics& metrics);

struct ClockSpace {
    QRect tabControl;  // 选择夹1, in window coordinates
    int tabsRight;     // the right end of its last tab
    QRect panel;       // the bottom panel 分组框3
    int panelTop;      // the top of the panel's first row of controls
};

struct ClockPlace {
    QRect rect;
    // On the panel's frame line, as a group box's title sits: the label then
    // fills its background so that the line stops at the text.
    bool onPanelEdge;
    bool operator==(const ClockPlace&) const = default;
};

// At the right end of the tab row while the tabs leave it room; otherwise
// on the top edge of the bottom panel, at its right end, above the panel's
// controls.
ClockPlace clockPlace(QSize text, const ClockSpace& space);

}  // namespace tessaril
