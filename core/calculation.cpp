#include "core/calculation.h"

#include <string_view>

#include "core/conformity.h"
#include "core/formulas.h"
#include "core/numbers.h"
#include "core/reading.h"

namespace tessaril {

namespace {

class InputTexts {
public:
    explicit InputTexts(std::span<const std::string> texts) : texts_(texts) {}

    std::string_view text(std::size_t box) const {
        return box < texts_.size() ? std::string_view(texts_[box]) : std::string_view();
    }
    // A box without a number reads 0.
    double number(std::size_t box) const { return textToNumber(text(box)); }
    // Boxes first to first + count - 1; one without a number is not counted.
    std::vector<Reading> readings(std::size_t first, std::size_t count) const {
        std::vector<Reading> readings;
        for (std::size_t box = first; box < first + count; ++box) {
            readings.push_back(textToReading(text(box)));
        }
        return readings;
    }

private:
    std::span<const std::string> texts_;
};

// Two decimals, as on the metrology pages.
std::vector<std::string> fixed(double first, double second) {
    return {numberToFixedText(first, 2), numberToFixedText(second, 2)};
}

// Up to 13 significant digits, as on the functions page.
std::vector<std::string> general(double value) { return {numberToText(value)}; }

}  // namespace

std::vector<std::string> resultTexts(Calculation calculation, std::span<const std::string> inputs) {
    const InputTexts in(inputs);
    switch (calculation) {
        case Calculation::Repeatability: {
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
            return judgeConformity(inputs).results;
    }
    return {};
}

}  // namespace tessaril
