#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <cfenv>
#include <cstdint>

#include "core/processor/x87_control.h"
#include "processor/float_control_check.h"

namespace tessaril::test {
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

void spoilProcessorFloatControl() {
    x87::setControlWord(static_cast<std::uint16_t>(
        (x87::controlWord() & ~kX87Fields) | kX87SinglePrecision |
        (x87::kAllExceptionsMasked & ~kX87TrapsOnInvalidDivideOverflow)));
    _mm_setcsr((_mm_getcsr() | kMxcsrFlushAndDenormalsAreZero) &
               ~kMxcsrTrapsOnInvalidDivideOverflow);
    std::fesetround(FE_UPWARD);
}

void expectCalculationFloatControl() {
    // x87: every exception masked, 64-bit significand, round to nearest.
    EXPECT_EQ(x87::controlWord() & kX87Fields, 0x033f);
    // SSE: every exception masked, round to nearest, subnormals kept.
    EXPECT_EQ(_mm_getcsr() & kMxcsrFields, 0x1f80u);
}

}  // namespace tessaril::test
