#include "core/student_t.h"

#include <algorithm>
#include <iterator>

namespace tessaril {
namespace {

struct Step {
    std::uint64_t lastDegrees;  // this value holds up to and including these degrees
    unsigned hundredths;
};

// t95 falls as ν grows, so the table keeps only where its two decimals
// change. Each value is the exact quantile (incomplete beta function inverted
// to 40 digits) rounded to two decimals; none lies within 2e-6 of a
// rounding half, so no digit here depends on how closely it was computed.
// For ν ≤ 30 they are the published table's values.
constexpr Step kSteps[] = {
    {1, 1271}, {2, 430},  {3, 318},  {4, 278},  {5, 257},  {6, 245},   {7, 236},   {8, 231},
    {9, 226},  {10, 223}, {11, 220}, {12, 218}, {13, 216}, {14, 214},  {15, 213},  {16, 212},
    {17, 211}, {18, 210}, {20, 209}, {21, 208}, {23, 207}, {26, 206},  {29, 205},  {32, 204},
    {37, 203}, {44, 202}, {53, 201}, {68, 200}, {95, 199}, {158, 198}, {472, 197},
};
constexpr unsigned kNormalHundredths = 196;  // ν ≥ 473 and ∞: z = 1.95996…

}  // namespace

unsigned coverageFactor95Hundredths(DegreesOfFreedom degrees) {
    if (!degrees) return kNormalHundredths;
    const auto* step = std::ranges::lower_bound(kSteps, *degrees, {}, &Step::lastDegrees);
    return step == std::end(kSteps) ? kNormalHundredths : step->hundredths;
}

}  // namespace tessaril
