// Each calculation as the window offers it: the boxes it reads and writes and
// the button that runs it, all rows of the page tables; the page it sits on
// and its name are read from those tables.
#pragma once

#include <QString>
#include <span>
#include <string>
#include <vector>

#include "controls/control_rows.h"
#include "core/calculation.h"

namespace tessaril {

struct Calculator {
    Calculation calculation;
    std::span<const InputBoxRow> inputs;    // in the order of core's resultTexts
    std::span<const ResultBoxRow> results;  // likewise
    const ButtonRow* button;
};

const Calculator& calculatorFor(Calculation calculation);

// The index of the tab whose table holds the calculator's button.
std::size_t calculatorPage(Calculation calculation);

// The other pages whose boxes the calculators on this page read: they must
// be built before it (the judgement reads three pages' readings).
std::vector<std::size_t> pagesReadFrom(std::size_t page);

// The input box's screen-reader name, after its page's name where it lies on
// another page than the calculator's button ("示值误差 · C1" for the
// judgement's readings).
QString inputBoxName(Calculation calculation, std::size_t box);

// "页面名", or "页面名 · 计算器名" on a page of several calculators, each named
// by the title of the group box its button sits in.
QString calculationName(Calculation calculation);

// The texts of the calculator's input boxes below window, in its order.
std::vector<std::string> inputTextsIn(const QWidget& window, Calculation calculation);
// Shows each text in the calculator's result box of the same place.
void showResultTextsIn(QWidget& window, Calculation calculation,
                       std::span<const std::string> results);

// The handlers' one step: reads the calculator's input boxes below window,
// works out the result texts in the core and shows them in its result boxes.
void computeIn(QWidget& window, Calculation calculation);

}  // namespace tessaril
