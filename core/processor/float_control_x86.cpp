// x86 and x86-64: the x87 control word for long double, MXCSR for SSE doubles.
#include <xmmintrin.h>

#include <cstdint>

#include "core/processor/float_control.h"
#include "core/processor/x87_control.h"

namespace tessaril {

void setProcessorFloatControl() {
    // x87: 64-bit significand, round to nearest, all exceptions masked.
    constexpr unsigned kFields = x87::kPrecisionField | x87::kRoundingField;
    constexpr unsigned kWanted =
        x87::kExtendedPrecision | x87::kRoundToNearest | x87::kAllExceptionsMasked;
    x87::setControlWord(static_cast<std::uint16_t>((x87::controlWord() & ~kFields) | kWanted));

    // SSE: exceptions masked, and subnormals kept (no flush to zero).
    constexpr unsigned kFlushToZero = 0x8000;
    constexpr unsigned kDenormalsAreZero = 0x0040;
    _mm_setcsr((_mm_getcsr() | _MM_MASK_MASK) & ~(kFlushToZero | kDenormalsAreZero));
}

}  // namespace tessaril
