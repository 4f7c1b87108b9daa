// Sums rounded once from the exact sum, whatever the order and the processor.
#include "core/exact_sum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "same_number.h"

using tessaril::correctlyRoundedSum;

namespace {

// The largest finite double, so kMax + kMax overflows however the two are added.
constexpr double kMax = 1.7976931348623157e308;
// This literal rounds to the smallest subnormal double.
constexpr double kTiny = 5e-324;
// 2^53 + 1 lies exactly halfway between 2^53 and 2^53 + 2. This term, far below one unit, decides
// which way the tie goes: + tips it to 2^53 + 2, − leaves it at 2^53.
const double kTieBreaker = std::ldexp(1.0, -60);

struct SumCase {
    const char* name;
    std::vector<double> values;
    double sum;
};

// Expected sums worked out with exact rational arithmetic.
const SumCase kSums[] = {
    {"none", {}, 0.0},
    {"negative zeros add to +0", {-0.0, -0.0}, 0.0},
    {"decimals", {0.1, 0.2, 0.3}, 0.6},
    {"small values not lost against a large one", {1e16, 1.0, 1.0}, 10000000000000002.0},
    {"a tiny value tips a tie up", {9007199254740992.0, 1.0, kTieBreaker}, 9007199254740994.0},
    {"a tiny value tips a tie down", {9007199254740992.0, 1.0, -kTieBreaker}, 9007199254740992.0},
    {"a tiny value tips a negative tie",
     {-9007199254740992.0, -1.0, -kTieBreaker},
     -9007199254740994.0},
    {"past the range on the way, back inside at the end", {1e308, 1e308, -1e308}, 1e308},
    {"cancelled largest values leave the smallest", {kMax, kMax, -kMax, -kMax, kTiny}, kTiny},
    {"beyond the range", {kMax, kMax}, kInf},
    {"beyond the range, negative", {-kMax, -1e308}, -kInf},
    {"an infinity", {1.0, kInf, -kMax}, kInf},
    {"infinities of both signs", {kInf, 1.0, -kInf}, kNaN},
    {"NaN", {1.0, kNaN}, kNaN},
};

}  // namespace

// Reversing changes the order the partial sums are formed in: left to right, 1e308 + 1e308 passes
// the range, while reversed, −1e308 + 1e308 cancels first. Either way the exact sum must give the
// same result.
TEST(CorrectlyRoundedSum, IsTheNearestDoubleToTheExactSum) {
    for (const SumCase& c : kSums) {
        SCOPED_TRACE(c.name);
        std::vector<double> values = c.values;
        EXPECT_PRED_FORMAT2(isSameNumber, correctlyRoundedSum(values), c.sum);
        // In any order.
        std::ranges::reverse(values);
        EXPECT_PRED_FORMAT2(isSameNumber, correctlyRoundedSum(values), c.sum);
    }
}
