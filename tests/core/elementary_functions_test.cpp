// power, squareRoot, naturalLog and naturalAntilog: special values and the
// shown results of ordinary arguments.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "core/numbers.h"
#include "same_number.h"

using namespace tessaril;

namespace {

struct PowerCase {
    const char* name;
    double base;
    double exponent;
    double expected;
};

// NaN expectations cannot pass under ==, so these go through isSameNumber. Unlike C's pow, 1 to a
// NaN or infinite power and (−1) to an infinite power give NaN here, yet NaN^0 and NaN^−0 still
// give 1. 2^60 is an even integer, so (−2)^2^60 is +inf. The literal 2^53+1 rounds to 2^53, which
// is even, so (−1) to it is 1.
constexpr PowerCase kPowers[] = {
    {"2^10", 2.0, 10.0, 1024.0},
    {"10^-3", 10.0, -3.0, 0.001},
    {"3^20 exact", 3.0, 20.0, 3486784401.0},
    {"10^22 exact", 10.0, 22.0, 1e22},
    {"2^1023", 2.0, 1023.0, 0x1p1023},
    {"2^1024 overflows", 2.0, 1024.0, kInf},
    {"10^400 overflows", 10.0, 400.0, kInf},
    {"2^-1074 subnormal", 2.0, -1074.0, 0x1p-1074},
    {"2^-1076 underflows", 2.0, -1076.0, 0.0},
    {"1^y", 1.0, 12345.678, 1.0},
    {"1^NaN", 1.0, kNaN, kNaN},
    {"x^NaN", 2.0, kNaN, kNaN},
    {"NaN^y", kNaN, 2.0, kNaN},
    {"NaN^0", kNaN, 0.0, 1.0},
    {"NaN^-0", kNaN, -0.0, 1.0},
    // Negative bases.
    {"(-2)^3", -2.0, 3.0, -8.0},
    {"(-2)^2", -2.0, 2.0, 4.0},
    {"(-2)^-3", -2.0, -3.0, -0.125},
    {"(-8)^(1/3)", -8.0, 1.0 / 3, kNaN},
    {"(-2)^0.5", -2.0, 0.5, kNaN},
    {"(-2)^2^60 even", -2.0, 0x1p60, kInf},
    {"(-0.5)^2^60 even", -0.5, 0x1p60, 0.0},
    {"(-1)^(2^53+1 rounds even)", -1.0, 9007199254740993.0, 1.0},
    {"(-1)^(2^53-1) odd", -1.0, 9007199254740991.0, -1.0},
    // Zero bases.
    {"0^-1", 0.0, -1.0, kInf},
    {"0^0", 0.0, 0.0, 1.0},
    {"0^2", 0.0, 2.0, 0.0},
    {"0^0.5", 0.0, 0.5, 0.0},
    {"-0^3", -0.0, 3.0, -0.0},
    {"-0^2", -0.0, 2.0, 0.0},
    {"-0^0.5", -0.0, 0.5, 0.0},
    {"-0^-3", -0.0, -3.0, -kInf},
    {"-0^-2", -0.0, -2.0, kInf},
    {"-0^-0.5", -0.0, -0.5, kInf},
    {"0^NaN", 0.0, kNaN, kNaN},
    // Infinite exponents.
    {"1^+inf", 1.0, kInf, kNaN},
    {"1^-inf", 1.0, -kInf, kNaN},
    {"(-1)^+inf", -1.0, kInf, kNaN},
    {"(-1)^-inf", -1.0, -kInf, kNaN},
    {"2^+inf", 2.0, kInf, kInf},
    {"(-2)^+inf", -2.0, kInf, kInf},
    {"0.5^+inf", 0.5, kInf, 0.0},
    {"(-0.5)^+inf", -0.5, kInf, 0.0},
    {"2^-inf", 2.0, -kInf, 0.0},
    {"0.5^-inf", 0.5, -kInf, kInf},
    {"0^+inf", 0.0, kInf, 0.0},
    {"-0^-inf", -0.0, -kInf, kInf},
    {"+inf^+inf", kInf, kInf, kInf},
    {"-inf^-inf", -kInf, -kInf, 0.0},
    // Infinite bases.
    {"+inf^2", kInf, 2.0, kInf},
    {"+inf^-2", kInf, -2.0, 0.0},
    {"+inf^0", kInf, 0.0, 1.0},
    {"-inf^3", -kInf, 3.0, -kInf},
    {"-inf^2", -kInf, 2.0, kInf},
    {"-inf^0.5", -kInf, 0.5, kInf},
    {"-inf^-3", -kInf, -3.0, -0.0},
    {"-inf^-2", -kInf, -2.0, 0.0},
    {"-inf^0", -kInf, 0.0, 1.0},
};

struct SingleArgumentCase {
    const char* name;
    double (*function)(double);
    double x;
    double expected;
};

// sqrt of −0 keeps the sign and gives −0. e^±inf gives NaN here, unlike exp's +inf and 0. e^−745
// still rounds to the smallest subnormal rather than to 0.
constexpr SingleArgumentCase kSingleArguments[] = {
    {"sqrt 16", squareRoot, 16.0, 4.0},
    {"sqrt 2", squareRoot, 2.0, 0x1.6a09e667f3bcdp+0},
    {"sqrt -1", squareRoot, -1.0, kNaN},
    {"sqrt -0", squareRoot, -0.0, -0.0},
    {"sqrt +inf", squareRoot, kInf, kInf},
    {"sqrt -inf", squareRoot, -kInf, kNaN},
    {"sqrt NaN", squareRoot, kNaN, kNaN},
    {"sqrt smallest subnormal", squareRoot, 0x1p-1074, 0x1p-537},
    // The nearest double, where a long double root rounded again misses it.
    {"sqrt rounded once", squareRoot, 0x1.50c4bbabc66e1p-870, 0x1.259ebb8593bd5p-435},
    {"ln 1", naturalLog, 1.0, 0.0},
    {"ln 0", naturalLog, 0.0, -kInf},
    {"ln -0", naturalLog, -0.0, -kInf},
    {"ln -1", naturalLog, -1.0, kNaN},
    {"ln +inf", naturalLog, kInf, kInf},
    {"ln -inf", naturalLog, -kInf, kNaN},
    {"ln NaN", naturalLog, kNaN, kNaN},
    {"ln e", naturalLog, std::numbers::e, 1.0},
    {"ln smallest subnormal", naturalLog, 0x1p-1074, -744.44007192138126},
    {"e^0", naturalAntilog, 0.0, 1.0},
    {"e^-0", naturalAntilog, -0.0, 1.0},
    {"e^1", naturalAntilog, 1.0, std::numbers::e},
    {"e^710", naturalAntilog, 710.0, kInf},
    {"e^-1000", naturalAntilog, -1000.0, 0.0},
    {"e^-745 subnormal", naturalAntilog, -745.0, 0x1p-1074},
    {"e^+inf", naturalAntilog, kInf, kNaN},
    {"e^-inf", naturalAntilog, -kInf, kNaN},
    {"e^NaN", naturalAntilog, kNaN, kNaN},
};

// Results of ordinary arguments as the pages show them; worked out in the
// test, once the float state is set.
struct ShownCase {
    const char* name;
    double result;
    const char* expected;
};

// Computed when the vector is built, after main has set the float state. The texts carry at most
// 13 significant digits. 2^−1074.5 is about 0.707 × 2^−1074, so it rounds to the smallest
// subnormal, not to 0.
std::vector<ShownCase> shownResults() {
    return {
        {"sqrt 2", squareRoot(2), "1.414213562373"},
        {"ln 2", naturalLog(2), "0.6931471805599"},
        {"ln 10", naturalLog(10), "2.302585092994"},
        {"e^1", naturalAntilog(1), "2.718281828459"},
        {"e^-1", naturalAntilog(-1), "0.3678794411714"},
        {"e^709", naturalAntilog(709), "8.218407461555e+307"},
        {"e^709.78", naturalAntilog(709.78), "1.792822794395e+308"},
        {"2^0.5", power(2, 0.5), "1.414213562373"},
        {"1.0001^100000", power(1.0001, 100000), "22015.45604853"},
        {"7^300", power(7, 300), "3.383857020075e+253"},
        {"0.5^1074.5 rounds to the smallest subnormal", power(0.5, 1074.5), "4.940656458412e-324"},
        {"(-1.5)^-101", power(-1.5, -101), "-1.63976961772e-018"},
    };
}

}  // namespace

TEST(ElementaryFunctions, Power) {
    for (const PowerCase& c : kPowers) {
        SCOPED_TRACE(c.name);
        EXPECT_PRED_FORMAT2(isSameNumber, power(c.base, c.exponent), c.expected);
    }
}

TEST(ElementaryFunctions, SingleArgument) {
    for (const SingleArgumentCase& c : kSingleArguments) {
        SCOPED_TRACE(c.name);
        EXPECT_PRED_FORMAT2(isSameNumber, c.function(c.x), c.expected);
    }
}

TEST(ElementaryFunctions, ShownResults) {
    for (const ShownCase& c : shownResults()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(numberToText(c.result), c.expected);
    }
}
