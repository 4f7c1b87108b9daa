// The calculation float state undoes traps, directed rounding, flush to zero
// and reduced precision left by anything before it.
#include "core/float_state.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <limits>

#include "processor/float_control_check.h"

TEST(FloatState, RestoresCalculationState) {
    std::feclearexcept(FE_ALL_EXCEPT);
    tessaril::test::spoilProcessorFloatControl();

    tessaril::setCalculationFloatState();

    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    tessaril::test::expectCalculationFloatControl();

    // Faults give infinities and NaN; subnormals survive; long double
    // arithmetic keeps more than a double's 53 bits.
    volatile double zero = 0;
    volatile double one = 1;
    EXPECT_EQ(one / zero, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(zero / zero != zero / zero);
    volatile double tiny = DBL_MIN;
    EXPECT_TRUE(tiny / 4 != 0);
    volatile long double third = 1.0L;
    third = third / 3;
    EXPECT_TRUE(static_cast<double>(third) != third);
    EXPECT_EQ(one / 3 + 0.0, 1.0 / 3);
}
