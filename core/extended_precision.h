// Formulas are carried in long double and rounded to double where a result is
// formed; that only means something when long double is wider than double.
#pragma once

#include <limits>

namespace tessaril {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the number core needs long double as x87 extended precision (64-bit significand): "
              "build it with GCC or Clang on x86 or x86-64 (MinGW-w64 qualifies; MSVC, whose "
              "long double is a double, does not)");

}  // namespace tessaril
