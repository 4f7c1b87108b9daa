// The sum of doubles rounded once: the double nearest their exact sum.
#pragma once

#include <span>

namespace tessaril {

// Infinities and NaN give what adding them does (an infinity, or NaN for
// +∞ and −∞ together); a finite sum beyond the double range gives ±∞.
double correctlyRoundedSum(std::span<const double> values);

}  // namespace tessaril
