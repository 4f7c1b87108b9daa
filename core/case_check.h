// Whether a reference case came out as expected, and if not, why: each
// difference names the box it concerns.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/calculation.h"
#include "core/reference_cases.h"

namespace tessaril {

struct Difference {
    enum Kind {
        InputNotTaken,    // the input box shows other than the text typed into it
        NoSuchInputBox,   // the case gives a text for an input box the calculation lacks
        NoSuchResultBox,  // the case expects a text in a result box the calculation lacks
        ResultDiffers,    // the result box shows other than the text expected
    };
    Kind kind;
    std::size_t box;  // counted from 0, among the input or the result boxes

    friend bool operator==(const Difference&, const Difference&) = default;
};

// The case's texts for the calculation's input boxes, in box order.
std::vector<std::string> caseInputs(const ReferenceCase& reference);

// shown: what each input box of the calculation showed once the case's text
// was typed into it; obtained: what each result box showed. Empty when the
// case matches.
std::vector<Difference> caseDifferences(const ReferenceCase& reference,
                                        std::span<const std::string> shown,
                                        std::span<const std::string> obtained);

// The calculations no case checks, in the order of Calculation.
std::vector<Calculation> calculationsWithoutCases(std::span<const ReferenceCase> cases);

}  // namespace tessaril
