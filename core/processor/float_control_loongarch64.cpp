// LoongArch: FCSR0 governs doubles and the software long double alike.
#include "core/processor/float_control.h"
#include "core/processor/loongarch64_control.h"

namespace tessaril {

void setProcessorFloatControl() {
    // Round to nearest (0 in the rounding field) and no traps.
    constexpr std::uint32_t kCleared = loongarch64::kTrapEnables | loongarch64::kRoundingField;
    loongarch64::setControlRegister(loongarch64::controlRegister() & ~kCleared);
}

}  // namespace tessaril
