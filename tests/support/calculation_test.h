// The base of every QtTest class. QtTest calls initMain before it creates the
// application object, so each test program runs in the float state the
// program itself starts with (the core's GoogleTest programs get it from
// tests/core/calculation_main.cpp).
#pragma once

#include <QObject>

#include "calculation_test.h"
#include "core/float_state.h"

namespace tessaril::testing {

class CalculationTest : public QObject {
public:
    static void initMain() { setCalculationFloatState(); }
};

}  // namespace tessaril::testing
