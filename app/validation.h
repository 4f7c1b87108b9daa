// Checks the program against reference cases through its own window: each
// case's texts are typed into the boxes of its page, the page's "计算" is
// clicked, and what the result boxes show is compared character by character.
#pragma once

#include <QStringList>
#include <span>
#include <vector>

#include "core/reference_cases.h"

namespace tessaril {

class MainWindow;

struct CaseOutcome {
    const ReferenceCase* reference;
    QStringList typed;     // what each input box showed after typing
    QStringList obtained;  // what each result box showed after the click
    bool matches;          // every box showed exactly its expected text
};

// The window need not be shown; the page shown before is shown again after.
std::vector<CaseOutcome> checkReferenceCases(MainWindow& window,
                                             std::span<const ReferenceCase> cases);

// "页面名" or "页面名 · 计算器名", as the record names a case's calculation.
QString calculationName(Calculation calculation);
// "C1=10.02, C2=10.01, …": the boxes' labels with the texts typed, blanks left out.
QString inputsText(const ReferenceCase& reference);
// The expected texts of the result boxes, one per box, each box named.
QStringList expectedTexts(const ReferenceCase& reference);
QStringList resultNames(Calculation calculation);

}  // namespace tessaril
