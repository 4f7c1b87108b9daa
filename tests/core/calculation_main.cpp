// The main of every core test program: the tests run in the float state the
// calculator itself starts with.
#include <gtest/gtest.h>

#include "core/float_state.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    tessaril::setCalculationFloatState();
    return RUN_ALL_TESTS();
}
