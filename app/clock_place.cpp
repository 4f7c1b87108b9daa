/*
 * Sizes and places the clock label. widestClockText measures the longest time text once with each
 * digit 0 to 9 in turn, since digits can differ in width. clockPlace then puts a label of that
 * size at the right end of the tab row when it clears the last tab by kGap, else on the bottom
 * panel's top edge.
 */
#include "app/clock_place.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>

#include "core/clock_text.h"

namespace tessaril {
namespace {

constexpr int kGap = 4;     // from the last tab, and from the edges
constexpr int kRowTop = 0;  // the label spans the tab row from the window's top
constexpr int kRowHeight = 32;

}  // namespace

int widestClockText(const QFontMetrics& metrics) {
    const QString longest = QString::fromStdString(longestTimeText());
    int widest = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        QString text = longest;
        for (QChar& character : text) {
            if (character.isDigit()) character = QChar(digit);
        }
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    return widest;
}

ClockPlace clockPlace(QSize text, const ClockSpace& space) {
    // For example, a tab control ending at x 591 and a text 100 wide give an onRow of 488, which
    // is kept only if the last tab ends at 484 or less.
    const int onRow = space.tabControl.right() + 1 - kGap - text.width();
    if (onRow >= space.tabsRight + kGap) {
        return {{onRow, kRowTop, text.width(), kRowHeight}, false};
    }
    // The height is capped so that the label ends one pixel above the panel's first row of
    // controls.
    const int height = std::min(text.height(), space.panelTop - space.panel.top() - 1);
    return {{space.panel.right() + 1 - kGap - text.width(), space.panel.top() + 1, text.width(),
             height},
            true};
}

}  // namespace tessaril
