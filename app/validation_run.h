// `tessaril --validate`: builds the real main window without showing it,
// checks the reference cases in it and writes the validation record.
#pragma once

#include <QString>
#include <span>

#include "core/reference_cases.h"

class QTextStream;

namespace tessaril {

class MainWindow;

// Exit statuses of a validation.
enum ValidationStatus : int {
    kAllMatch = 0,
    kSomeDiffer = 1,
    kCannotRun = 2,  // or cannot write the record; then no file is left behind
};

struct ValidationRequest {
    // Where the record goes, replacing a file there; empty: a new dated file
    // in the Documents folder.
    QString reportPath;
    // Open the record with the desktop's viewer and show the outcome in a
    // message, as when started from the desktop's menu.
    bool tellUser = false;
};

// Names the record, the outcome and every case on console; a run that
// cannot start (no cases, a box or button missing) or cannot write its
// record says why and returns kCannotRun.
int runValidation(std::span<const ReferenceCase> cases, const ValidationRequest& request,
                  QTextStream& console);

// The same in a window already built.
int validateIn(MainWindow& window, std::span<const ReferenceCase> cases,
               const ValidationRequest& request, QTextStream& console);

}  // namespace tessaril
