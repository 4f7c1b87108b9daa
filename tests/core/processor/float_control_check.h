// The processor's floating-point controls in the float state test: one source
// file per processor family implements these.
#pragma once

namespace tessaril::test {

// Leaves the controls as other code might: traps on, rounding upwards, flush
// to zero and, where there is one, a reduced precision. Raises no flag that
// would trap at once.
void spoilProcessorFloatControl();

// Checks that the controls are the calculator's: round to nearest, every
// exception masked, subnormals kept, the full long double precision.
void expectCalculationFloatControl();

}  // namespace tessaril::test
