// Numbers shown with 13 significant digits and with a fixed number of decimals.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "core/numbers.h"
#include "same_number.h"

using namespace tessaril;

namespace {

// name labels the case through SCOPED_TRACE; expected is the exact text.
struct TextCase {
    const char* name;
    double value;
    const char* expected;
};

// Thirteen significant digits rounded half up, fixed form from 10^-4 up to below 10^13 and
// exponent form outside it, with a signed exponent of at least three digits. NaN of either sign
// shows "-1.#IND" and both zeros "0". The form follows the rounded value: 9.999999999999995e-5
// rounds to 1.000000000000e-4 and shows as "0.0001".
const TextCase kGeneralForms[] = {
    {"1/3", 1.0 / 3, "0.3333333333333"},
    {"2/3", 2.0 / 3, "0.6666666666667"},
    {"100", 100.0, "100"},
    {"5", 5.0, "5"},
    {"0.1 + 0.2", 0.1 + 0.2, "0.3"},
    {"-2.5", -2.5, "-2.5"},
    {"0.0001", 0.0001, "0.0001"},
    {"0.00012345", 0.00012345, "0.00012345"},
    {"0.00001", 0.00001, "1e-005"},
    {"1e-7", 1e-7, "1e-007"},
    {"-1.5e-7", -1.5e-7, "-1.5e-007"},
    {"rounds up into fixed form", 9.999999999999995e-5, "0.0001"},
    {"stays in exponent form", 9.9999999999994e-5, "9.999999999999e-005"},
    {"1e12", 1e12, "1000000000000"},
    {"9999999999999", 9999999999999.0, "9999999999999"},
    {"9999999999999.49", 9999999999999.49, "9999999999999"},
    {"9999999999999.5", 9999999999999.5, "1e+013"},
    {"1e20", 1e20, "1e+020"},
    {"1e-20", 1e-20, "1e-020"},
    {"1e100", 1e100, "1e+100"},
    {"123456789012345678", 123456789012345678.0, "1.234567890123e+017"},
    {"square root of 2", std::sqrt(2.0), "1.414213562373"},
    {"largest double", DBL_MAX, "1.797693134862e+308"},
    {"smallest normal", DBL_MIN, "2.225073858507e-308"},
    {"smallest subnormal", std::numeric_limits<double>::denorm_min(), "4.940656458412e-324"},
    {"zero", 0.0, "0"},
    {"negative zero", -0.0, "0"},
    {"+infinity", kInf, "1.#INF"},
    {"-infinity", -kInf, "-1.#INF"},
    {"NaN", kNaN, "-1.#IND"},
    {"negative NaN", -kNaN, "-1.#IND"},
    // An exact half at the 13th digit rounds away from zero.
    {"half rounds up", 1234567890122.5, "1234567890123"},
    {"negative half rounds away", -1234567890122.5, "-1234567890123"},
    // Just below a half, but 17 digits make it a half: it rounds up.
    {"two-step rounding", 5.4952111340215, "5.495211134022"},
    {"two-step rounding, small", 7.2910524664335e-05, "7.291052466434e-005"},
    {"two-step rounding, large", 3.0449458478405e+20, "3.044945847841e+020"},
    {"just above a half, below 13 digits", 1.00000000000045, "1"},
    {"half at the 13th digit", 1.0000000000005, "1.000000000001"},
    {"carry through nines", 0.99999999999995, "1"},
};

// Two decimals rounded half up by the written decimal value, so 2.675, stored just below, still
// gives "2.68"; results that round to zero lose their sign. The cents are then shown in 13
// significant digits: 123456789012.345 becomes 123456789012.35, which rounds to 123456789012.4 and
// is padded to "123456789012.40". From 10^13 up, the exponent form has at least two decimals, as
// "1.00e+013".
const TextCase kTwoDecimals[] = {
    {"2.005", 2.005, "2.01"},
    {"2.675", 2.675, "2.68"},
    {"1.005", 1.005, "1.01"},
    {"-1.005", -1.005, "-1.01"},
    {"0.125", 0.125, "0.13"},
    {"0.135", 0.135, "0.14"},
    {"-0.125", -0.125, "-0.13"},
    {"0.005", 0.005, "0.01"},
    {"-0.005", -0.005, "-0.01"},
    {"0.004", 0.004, "0.00"},
    {"-0.004", -0.004, "0.00"},
    {"0", 0.0, "0.00"},
    {"-0", -0.0, "0.00"},
    {"1.00499999999999", 1.00499999999999, "1.00"},
    {"1/3", 1.0 / 3, "0.33"},
    {"2/3", 2.0 / 3, "0.67"},
    {"99.995", 99.995, "100.00"},
    {"2.5", 2.5, "2.50"},
    {"3", 3.0, "3.00"},
    {"100", 100.0, "100.00"},
    {"-2", -2.0, "-2.00"},
    {"12345678901.235", 12345678901.235, "12345678901.24"},
    {"123456789012.345", 123456789012.345, "123456789012.40"},
    {"1e13", 1e13, "1.00e+013"},
    {"1e20", 1e20, "1.00e+020"},
    {"1.5e13", 1.5e13, "1.50e+013"},
    {"-1.5e13", -1.5e13, "-1.50e+013"},
    {"12 digits shown in exponent form", 1.234567890123e17, "1.234567890123e+017"},
    {"1e-20", 1e-20, "0.00"},
    {"-1e-20", -1e-20, "0.00"},
    {"+infinity", kInf, "1.#INF"},
    {"-infinity", -kInf, "-1.#INF"},
    {"NaN", kNaN, "-1.#IND"},
    // Too large to have decimals: shown as it is, not as an overflow.
    {"largest double", DBL_MAX, "1.797693134862e+308"},
    {"-1e307", -1e307, "-1.00e+307"},
    // Whole numbers beyond 2^53 / 100 keep their own 13th digit; scaling by
    // 100 and back moved them to a neighbouring double (found by fuzzing).
    {"a 13-digit half", 1.0000000000005e17, "1.000000000001e+017"},
    {"just above a 13-digit half", 0x1.b70f721524dfep+245, "9.69690579117e+073"},
    {"just below a 13-digit half", -0x1.ac6cfcfcdbf3p+298, "-8.522642929355e+089"},
};

// Like TextCase, with the number of decimals to ask for.
struct DecimalsCase {
    const char* name;
    double value;
    int decimals;
    const char* expected;
};

// A negative count acts as zero, halves still round up, the exponent form is padded to the count
// asked for, and infinity gets no decimals.
constexpr DecimalsCase kOtherDecimalCounts[] = {
    {"none", 2.5, 0, "3"},
    {"negative count reads as none", 2.4, -3, "2"},
    {"one", 2.25, 1, "2.3"},
    {"four", 0.5, 4, "0.5000"},
    {"three in exponent form", 1e13, 3, "1.000e+013"},
    {"infinity unchanged", kInf, 6, "1.#INF"},
};

}  // namespace

// Each case runs under its own trace, so a failure names it.
TEST(NumberToText, GeneralForm) {
    for (const TextCase& c : kGeneralForms) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(numberToText(c.value), c.expected);
    }
}

TEST(NumberToText, TwoDecimals) {
    for (const TextCase& c : kTwoDecimals) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(numberToFixedText(c.value, 2), c.expected);
    }
}

TEST(NumberToText, OtherDecimalCounts) {
    for (const DecimalsCase& c : kOtherDecimalCounts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(numberToFixedText(c.value, c.decimals), c.expected);
    }
}
