#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>

#include "core/processor/loongarch64_control.h"
#include "processor/float_control_check.h"

namespace tessaril::test {
namespace {

// Traps on invalid, divide-by-zero and overflow (bits 2-4).
constexpr std::uint32_t kTrapsOnInvalidDivideOverflow = 0x1c;
constexpr std::uint32_t kCalculationFields =
    loongarch64::kTrapEnables | loongarch64::kRoundingField;

}  // namespace

void spoilProcessorFloatControl() {
    // The cause is cleared, so that no enable meets an old cause; there is no
    // flush to zero to set.
    loongarch64::setControlRegister((loongarch64::controlRegister() & ~loongarch64::kCause) |
                                    kTrapsOnInvalidDivideOverflow);
    std::fesetround(FE_UPWARD);
}

void expectCalculationFloatControl() {
    // No traps, round to nearest.
    EXPECT_EQ(loongarch64::controlRegister() & kCalculationFields, 0u);
}

}  // namespace tessaril::test
