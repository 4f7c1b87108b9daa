// aarch64: FPCR governs doubles and the software long double alike.
#include "core/processor/aarch64_control.h"
#include "core/processor/float_control.h"

namespace tessaril {

void setProcessorFloatControl() {
    // Round to nearest (0 in the rounding field), no traps, no flush to zero,
    // IEEE handling of subnormals.
    constexpr std::uint64_t kCleared = aarch64::kTrapEnables | aarch64::kRoundingField |
                                       aarch64::kFlushToZero | aarch64::kAlternateHandling;
    aarch64::setControlRegister(aarch64::controlRegister() & ~kCleared);
}

}  // namespace tessaril
