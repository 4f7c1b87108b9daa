/*
 * Compares what a calculation showed for a reference case against the texts the case gives, box by
 * box. Both tables are scanned over every slot a case can hold, not only the calculation's own
 * boxes. A text given for a box the calculation lacks is therefore reported too. It also lists any
 * calculations that no case covers.
 */
#include "core/case_check.h"

#include <algorithm>

namespace tessaril {

// A case has room for a text in every box of every calculation.
static_assert(std::ranges::all_of(kCalculations, [](Calculation calculation) {
    return boxCounts(calculation).inputs <= kMostInputs &&
           boxCounts(calculation).results <= kMostResults;
}));

std::vector<std::string> caseInputs(const ReferenceCase& reference) {
    const auto count = std::ptrdiff_t(boxCounts(reference.calculation).inputs);
    // The static_assert above keeps count within the case's input slots.
    return {reference.inputs.begin(), reference.inputs.begin() + count};
}

std::vector<Difference> caseDifferences(const ReferenceCase& reference,
                                        std::span<const std::string> shown,
                                        std::span<const std::string> obtained) {
    const BoxCounts boxes = boxCounts(reference.calculation);
    std::vector<Difference> differences;
    // Slots past the calculation's boxes must be empty; the calculation's own boxes must show
    // exactly the typed text.
    for (std::size_t box = 0; box < kMostInputs; ++box) {
        const std::string_view typed = reference.inputs[box];
        if (box >= boxes.inputs) {
            if (!typed.empty()) differences.push_back({Difference::NoSuchInputBox, box});
        } else if (box >= shown.size() || shown[box] != typed) {
            differences.push_back({Difference::InputNotTaken, box});
        }
    }
    for (std::size_t box = 0; box < kMostResults; ++box) {
        const std::string_view expected = reference.expected[box];
        if (box >= boxes.results) {
            if (!expected.empty()) differences.push_back({Difference::NoSuchResultBox, box});
        } else if (box >= obtained.size() || obtained[box] != expected) {
            differences.push_back({Difference::ResultDiffers, box});
        }
    }
    return differences;
}

std::vector<Calculation> calculationsWithoutCases(std::span<const ReferenceCase> cases) {
    std::vector<Calculation> missing;
    // Follows kCalculations, so the list comes out in enumerator order.
    for (const Calculation calculation : kCalculations) {
        if (std::ranges::none_of(cases, [calculation](const ReferenceCase& reference) {
                return reference.calculation == calculation;
            })) {
            missing.push_back(calculation);
        }
    }
    return missing;
}

}  // namespace tessaril
