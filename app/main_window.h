// The program's one window: seven pages, the five calculation pages, the
// judgement and the uncertainty budget, above the bottom panel.
//
// How a click on "计算" travels, from the bottom of the folders up:
//   pages/    each page's table has a ButtonRow naming its handler, for
//             example repeatability_page::computeRepeatability;
//   controls/ buildTable makes the row a PushButton and connects its clicked
//             signal to that handler, called with this window;
//   pages/    the handler calls computeIn (pages/calculators), which reads
//             the texts of the calculation's input boxes;
//   core/     resultTexts (core/calculation) reads them as numbers
//             (textToReading, textToNumber), computes with a plain formula
//             (repeatability, in core/formulas) and turns each result into
//             text (numberToFixedText or numberToText);
//   pages/    computeIn puts each text into its result box with writeBoxText.
// MainWindow itself only builds the tables, joins each page's boxes into sheet
// rows (app/page_sheets), switches pages, runs the clock and moves the focus
// along the page's focus order.
#pragma once

#include <QWidget>
#include <vector>

#include "controls/focus_cycle.h"

namespace tessaril {

class PageTabs;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Outer size including the frame, and where it sits on the primary screen.
    static constexpr int kOuterWidth = 594;
    static constexpr int kOuterHeight = 518;

    // Builds every control, hidden until shown. Closing it only hides it: the
    // program's own window is made to be destroyed on closing in main, while
    // one on the stack, as the validation's, stays.
    explicit MainWindow(QWidget* parent = nullptr);

    PageTabs& tabs() const { return *tabs_; }

protected:
    // Sees key presses for this window's widgets before they do.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    // Every move of the focus by Tab, Shift+Tab or Qt itself follows the focus
    // order of the page shown.
    bool focusNextPrevChild(bool next) override;

private:
    bool handleKey(const QKeyEvent& key);
    // Makes the clock label as wide as its widest text and puts it where
    // nothing covers it (app/clock_place).
    void placeClock();
    const FocusCycle* focusCycle() const;
    // Once the window system has framed the window, makes the frame, not the
    // client area, 594 × 518 and centres it again.
    void fitFrame();

    PageTabs* tabs_ = nullptr;
    std::vector<FocusCycle> focusCycles_;  // one per page
    bool shownBefore_ = false;
    QMargins fittedFrame_;
};

}  // namespace tessaril
