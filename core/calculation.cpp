/*
 * Maps each calculation to its formula, reading input boxes through InputTexts and formatting the
 * answers. The metrology pages return two texts with two decimals each. The function pages return
 * one text of up to 13 significant digits. Conformity and Budget take the raw input texts and
 * return the result texts they build themselves.
 */
#include "core/calculation.h"

#include <string_view>

#include "core/budget.h"
#include "core/conformity.h"
#include "core/formulas.h"
#include "core/input_texts.h"
#include "core/numbers.h"

namespace tessaril {

namespace {

// Two decimals, as on the metrology pages.
std::vector<std::string> fixed(double first, double second) {
    // Both values of a page's pair are always formatted the same way.
    return {numberToFixedText(first, 2), numberToFixedText(second, 2)};
}

// Up to 13 significant digits, as on the functions page.
std::vector<std::string> general(double value) { return {numberToText(value)}; }

}  // namespace

std::vector<std::string> resultTexts(Calculation calculation, std::span<const std::string> inputs) {
    const InputTexts in(inputs);
    switch (calculation) {
        case Calculation::Repeatability: {
            // The first six boxes are read as readings, matching C1 to C6.
            const auto [mean, relativeDeviation] = repeatability(in.readings(0, 6));
            return fixed(mean, relativeDeviation);
        }
        case Calculation::IndicationError: {
            const auto [mean, errorPercent] =
                indicationError(in.readings(0, 3), in.number(3), in.number(4));
            return fixed(mean, errorPercent);
        }
        case Calculation::ZeroSpanDrift: {
            const auto [zeroDrift, spanDrift] =
                zeroSpanDrift(in.number(0), in.number(1), in.number(2), in.number(3), in.number(4));
            return fixed(zeroDrift, spanDrift);
        }
        case Calculation::SumAndMean: {
            const auto [sum, mean] = sumAndMean(in.readings(0, 10));
            return fixed(sum, mean);
        }
        case Calculation::Power:
            return general(power(in.number(0), in.number(1)));
        case Calculation::SquareRoot:
            return general(squareRoot(in.number(0)));
        case Calculation::NaturalLog:
            return general(naturalLog(in.number(0)));
        case Calculation::NaturalAntilog:
            return general(naturalAntilog(in.number(0)));
        case Calculation::LogBase:
            return general(logBase(in.number(0), in.number(1)));
        case Calculation::Conformity:
            // These two fill all of their own result boxes, including blank ones after a fault.
            return judgeConformity(inputs).results;
        case Calculation::Budget:
            return evaluateBudget(inputs).results;
    }
    // Reached only for a value outside the enumerators.
    return {};
}

}  // namespace tessaril
