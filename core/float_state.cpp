#include "core/float_state.h"

#include <cfenv>

#include "core/processor/float_control.h"

namespace tessaril {

void setCalculationFloatState() {
    // The default environment: round to nearest, every exception masked.
    std::fesetenv(FE_DFL_ENV);
    std::fesetround(FE_TONEAREST);
    // What <cfenv> does not reach: precision and flush-to-zero controls.
    setProcessorFloatControl();
}

}  // namespace tessaril
