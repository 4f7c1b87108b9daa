#include "core/float_state.h"

#include <xmmintrin.h>

#include <cfenv>
#include <cstdint>

#include "core/extended_precision.h"  // long double must be the x87 format set here
#include "core/x87_control.h"

namespace tessaril {

void setCalculationFloatState() {
    // The default environment: round to nearest, every exception masked.
    std::fesetenv(FE_DFL_ENV);
    std::fesetround(FE_TONEAREST);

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
