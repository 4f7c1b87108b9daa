#include "core/exact_sum.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace tessaril {
namespace {

// The exact sum kept as non-overlapping partials, smallest first, each step
// an error-free addition (Shewchuk's expansion). Only double arithmetic with
// round-to-nearest is used, so every processor gives the same partials.
// Returns false when an addition overflows.
bool addExactly(std::vector<double>& partials, double x) {
    std::size_t kept = 0;
    for (double y : partials) {
        if (std::fabs(x) < std::fabs(y)) std::swap(x, y);
        const double high = x + y;
        if (std::isinf(high)) return false;
        const double low = y - (high - x);
        if (low != 0) partials[kept++] = low;
        x = high;
    }
    partials.resize(kept);
    partials.push_back(x);
    return true;
}

// The double nearest the sum of the partials.
double roundPartials(const std::vector<double>& partials) {
    if (partials.empty()) return 0;
    auto i = partials.size() - 1;
    double high = partials[i];
    double low = 0;
    while (i > 0) {
        const double x = high;
        const double y = partials[--i];
        high = x + y;
        low = y - (high - x);
        if (low != 0) break;
    }
    // The rest decides a tie between two doubles: it lies on the side of low
    // if the next partial has the same sign, and then the tie is broken away
    // from the even neighbour.
    if (i > 0 && ((low < 0 && partials[i - 1] < 0) || (low > 0 && partials[i - 1] > 0))) {
        const double twiceLow = low * 2;
        const double moved = high + twiceLow;
        if (twiceLow == moved - high) high = moved;
    }
    // A zero sum is +0, as adding to 0 gives, also for readings of -0.
    return high + 0.0;
}

}  // namespace

double correctlyRoundedSum(std::span<const double> values) {
    double special = 0;  // the infinities and NaNs, added as they come
    bool anySpecial = false;
    std::vector<double> partials;
    bool overflowed = false;
    for (const double value : values) {
        if (!std::isfinite(value)) {
            special += value;
            anySpecial = true;
        } else if (!overflowed && !addExactly(partials, value)) {
            overflowed = true;
        }
    }
    if (anySpecial) return special;
    if (!overflowed) return roundPartials(partials);

    // A partial sum passed the double range. Sum the large values scaled down
    // by 2^8, which is exact for them, and the small ones as they are; then
    // scale the large partials back and add both exactly. A large partial that
    // cannot be scaled back means the sum itself is out of range.
    constexpr int kScale = 8;
    const double kSmall = std::ldexp(1.0, -500);
    std::vector<double> large;
    std::vector<double> all;
    for (const double value : values) {
        if (std::fabs(value) >= kSmall) {
            addExactly(large, std::ldexp(value, -kScale));
        } else {
            addExactly(all, value);
        }
    }
    for (const double partial : large) {
        const double scaledBack = std::ldexp(partial, kScale);
        if (std::isinf(scaledBack) || !addExactly(all, scaledBack)) {
            return std::copysign(std::numeric_limits<double>::infinity(), large.back());
        }
    }
    return roundPartials(all);
}

}  // namespace tessaril
