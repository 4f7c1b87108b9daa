// The processor's own floating-point controls, beyond what <cfenv> sets: one
// source file per processor family implements this.
#pragma once

namespace tessaril {

// Round to nearest, every exception masked, subnormals kept (no flush to
// zero) and, where the processor has a precision control, the full
// long double significand.
void setProcessorFloatControl();

}  // namespace tessaril
