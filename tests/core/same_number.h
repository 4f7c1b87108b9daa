// Comparing doubles in tests: NaN matches NaN, and the sign of zero counts.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

inline bool sameNumber(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

inline std::string describeNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
    return text;
}

// For EXPECT_PRED_FORMAT2(isSameNumber, got, want): shows both on a mismatch.
inline testing::AssertionResult isSameNumber(const char* gotExpression, const char*, double got,
                                             double want) {
    if (sameNumber(got, want)) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << gotExpression << ": got " << describeNumber(got) << ", want " << describeNumber(want);
}
