// Checks the program against reference cases through its own window: each
// case's texts are typed into the boxes of its page, the page's "计算" is
// clicked, and what the boxes show is compared character by character.
#pragma once

#include <QStringList>
#include <QWidget>
#include <span>
#include <vector>

#include "core/reference_cases.h"
#include "record/case_outcome.h"

namespace tessaril {

class MainWindow;

// The names of the boxes and buttons the cases need that the window lacks,
// once every page is built (those built on first show too).
QStringList missingControls(MainWindow& window, std::span<const ReferenceCase> cases);

// The window need not be shown; the page shown before is shown again after.
// Every control the cases need must be there (missingControls).
std::vector<CaseOutcome> checkReferenceCases(MainWindow& window,
                                             std::span<const ReferenceCase> cases);

}  // namespace tessaril
