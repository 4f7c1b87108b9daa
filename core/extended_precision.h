// Formulas are carried in long double and rounded to double where a result is
// formed; that only means something when long double is wider than double.
#pragma once

#include <limits>

namespace tessaril {

using Extended = long double;

// Sums, differences and quotients of readings are carried with at least the
// x87's 64-bit significand before a result is rounded to a double. A wider
// long double (IEEE quad on aarch64, 113 bits) holds each of them at least as
// closely, and the double a result is rounded to, and so every text shown
// from it, comes out the same: the same-numbers test checks that on every
// platform the program is built for.
static_assert(std::numeric_limits<Extended>::digits >= 64,
              "the number core needs a long double with at least a 64-bit significand: x87 "
              "extended precision (GCC or Clang on x86 and x86-64, MinGW-w64 included) or IEEE "
              "quad (aarch64); MSVC, whose long double is a double, does not qualify");

}  // namespace tessaril
