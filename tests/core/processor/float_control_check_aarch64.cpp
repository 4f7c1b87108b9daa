#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>

#include "core/processor/aarch64_control.h"
#include "processor/float_control_check.h"

namespace tessaril::test {
namespace {

// Traps on invalid, divide-by-zero and overflow (bits 8-10).
constexpr std::uint64_t kTrapsOnInvalidDivideOverflow = 0x0700;
constexpr std::uint64_t kCalculationFields =
    aarch64::kTrapEnables | aarch64::kRoundingField | aarch64::kFlushToZero;

}  // namespace

void spoilProcessorFloatControl() {
    // Cores without trapping ignore the enables; flush to zero and the
    // rounding field are always there.
    aarch64::setControlRegister(aarch64::controlRegister() | kTrapsOnInvalidDivideOverflow |
                                aarch64::kFlushToZero);
    std::fesetround(FE_UPWARD);
}

void expectCalculationFloatControl() {
    // No traps, round to nearest, subnormals kept.
    EXPECT_EQ(aarch64::controlRegister() & kCalculationFields, 0u);
}

}  // namespace tessaril::test
