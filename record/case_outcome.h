// What a reference case came to in the window: what its boxes showed and how
// that differs from the case.
#pragma once

#include <QStringList>
#include <vector>

#include "core/case_check.h"
#include "core/reference_cases.h"

namespace tessaril {

struct CaseOutcome {
    const ReferenceCase* reference;
    QStringList shown;                    // what each input box showed after typing
    QStringList obtained;                 // what each result box showed after the click
    std::vector<Difference> differences;  // none when the case matches

    bool matches() const { return differences.empty(); }
};

}  // namespace tessaril
