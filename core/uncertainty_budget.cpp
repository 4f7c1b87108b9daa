/*
 * Computes uncertainty components in percent of the range R, plus their combined value. Each
 * intermediate value is divided in Extended precision and then rounded to double, one step at a
 * time.
 */
#include "core/uncertainty_budget.h"

#include <vector>

#include "core/exact_sum.h"
#include "core/extended_precision.h"
#include "core/numbers.h"

namespace tessaril {

namespace {

double rounded(Extended value) { return static_cast<double>(value); }

// An absolute uncertainty in percent of the range, formed as the indication
// error is: divided by R, then times 100.
double percentOfRange(double uncertainty, double range) {
    // Dividing by R first and multiplying by 100 second keeps the same rounding steps the
    // indication error uses. For example, δ = 0.1 and R = 150 give 0.0192 % for the resolution
    // component.
    const double ofRange = rounded(Extended{uncertainty} / range);
    return rounded(Extended{ofRange} * 100);
}

}  // namespace

std::optional<double> typeAComponent(std::span<const Reading> readings, double range) {
    const auto [mean, standardDeviation, count] = meanAndStandardDeviation(readings);
    // With fewer than two readings the standard deviation has no divisor N − 1, so no component is
    // returned.
    if (count < 2) return std::nullopt;
    const double ofMean =
        rounded(Extended{standardDeviation} / squareRoot(static_cast<double>(count)));
    return percentOfRange(ofMean, range);
}

double standardComponent(double expandedUncertainty, double coverageFactor, double range) {
    return percentOfRange(rounded(Extended{expandedUncertainty} / coverageFactor), range);
}

double resolutionComponent(double resolution, double range) {
    // √12 equals 2√3, the δ / (2√3) of a rectangular distribution.
    return percentOfRange(rounded(Extended{resolution} / squareRoot(12)), range);
}

double combinedUncertainty(std::span<const double> components) {
    std::vector<double> squares;
    for (const double component : components) squares.push_back(power(component, 2));
    return squareRoot(correctlyRoundedSum(squares));
}

}  // namespace tessaril
