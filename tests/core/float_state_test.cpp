// The calculation float state undoes traps, directed rounding, flush to zero
// and reduced x87 precision left by anything before it.
#include "core/float_state.h"

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <cfenv>
#include <cfloat>
#include <cstdint>
#include <limits>

#include "core/x87_control.h"

namespace {

// x87 control word: exception masks in bits 0-5, precision in 8-9, rounding in 10-11.
constexpr std::uint16_t kX87Fields = 0x0f3f;
constexpr std::uint16_t kX87SinglePrecision = 0x0000;
constexpr std::uint16_t kX87TrapsOnInvalidDivideOverflow = 0x000d;  // IM, ZM, OM
// MXCSR: exception masks in bits 7-12, rounding in 13-14, flush to zero in 15,
// denormals are zero in 6.
constexpr unsigned kMxcsrFields = 0xffc0;
constexpr unsigned kMxcsrFlushAndDenormalsAreZero = 0x8040;
constexpr unsigned kMxcsrTrapsOnInvalidDivideOverflow = 0x0680;

}  // namespace

TEST(FloatState, RestoresCalculationState) {
    // Single precision and traps on the x87, flush to zero and traps in SSE,
    // rounding upwards. No flag is left raised that would trap at once.
    std::feclearexcept(FE_ALL_EXCEPT);
    tessaril::x87::setControlWord(static_cast<std::uint16_t>(
        (tessaril::x87::controlWord() & ~kX87Fields) | kX87SinglePrecision |
        (tessaril::x87::kAllExceptionsMasked & ~kX87TrapsOnInvalidDivideOverflow)));
    _mm_setcsr((_mm_getcsr() | kMxcsrFlushAndDenormalsAreZero) &
               ~kMxcsrTrapsOnInvalidDivideOverflow);
    std::fesetround(FE_UPWARD);

    tessaril::setCalculationFloatState();

    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    // x87: every exception masked, 64-bit significand, round to nearest.
    EXPECT_EQ(tessaril::x87::controlWord() & kX87Fields, 0x033f);
    // SSE: every exception masked, round to nearest, subnormals kept.
    EXPECT_EQ(_mm_getcsr() & kMxcsrFields, 0x1f80u);

    // Faults give infinities and NaN; subnormals survive; long double
    // arithmetic keeps 64 bits.
    volatile double zero = 0;
    volatile double one = 1;
    EXPECT_EQ(one / zero, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(zero / zero != zero / zero);
    volatile double tiny = DBL_MIN;
    EXPECT_TRUE(tiny / 4 != 0);
    volatile long double third = 1.0L;
    third = third / 3;
    EXPECT_TRUE(static_cast<double>(third) != third);
    EXPECT_EQ(one / 3 + 0.0, 1.0 / 3);
}
