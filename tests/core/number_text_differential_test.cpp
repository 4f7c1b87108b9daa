// numberToText and numberToFixedText on many random doubles, checked against
// digits worked out here by exact integer arithmetic on the double's
// significand and exponent, independently of the library's digit generation.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/numbers.h"

namespace {

// Seeds every Generator, so each run draws the same values; compareAll prints it with any failure
// so that a mismatch can be replayed.
constexpr std::uint64_t kSeed = 20261211;
// Each limb holds 0 to 999,999,999, so decimal can print every limb as exactly nine decimal
// digits.
constexpr std::uint32_t kLimbBase = 1'000'000'000;

// A natural number in base 10^9, least significant limb first.
class BigNatural {
public:
    // The do-while stores one limb even for 0, so limbs_ is never empty and decimal always has a
    // back() to read; 12,000,000,005 becomes limbs {5, 12}.
    explicit BigNatural(std::uint64_t value) {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % kLimbBase));
            value /= kLimbBase;
        } while (value != 0);
    }

    // factor below 2^32
    void multiply(std::uint64_t factor) {
        // A limb is below 10^9 (under 2^30) and factor below 2^32, so limb * factor + carry stays
        // below 2^63 and fits in 64 bits.
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = limb * factor + carry;
            limb = static_cast<std::uint32_t>(product % kLimbBase);
            carry = product / kLimbBase;
        }
        // The last carry can reach about 4.6 x 10^9, so it may add more than one limb.
        for (; carry != 0; carry /= kLimbBase) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
        }
    }

    // chunk must equal base^chunkExponent: whole chunks are multiplied in first, then single
    // factors of base. For base 2 and exponent 30 with chunk 2^29, that is one multiply by 2^29
    // and one by 2.
    void multiplyByPower(std::uint64_t base, int exponent, std::uint64_t chunk, int chunkExponent) {
        for (; exponent >= chunkExponent; exponent -= chunkExponent) multiply(chunk);
        for (; exponent > 0; --exponent) multiply(base);
    }

    // The top limb is printed without padding and every lower one padded to nine digits, so limbs
    // {5, 12} give "12000000005".
    std::string decimal() const {
        std::string text = std::to_string(limbs_.back());
        for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            text.append(9 - part.size(), '0');
            text += part;
        }
        return text;
    }

private:
    std::vector<std::uint32_t> limbs_;
};

// magnitude = digits x 10^scale, exactly.
struct ExactDecimal {
    std::string digits;
    // Power of ten of the last digit: 0 for whole numbers, otherwise negative; digits may end in
    // zeros and are not normalised.
    int scale;
};

// frexp splits the magnitude into a fraction in [0.5, 1) and a power of two; scaling the fraction
// by 2^53 gives the whole 53-bit significand, exact for subnormals too. For 1.0 that is 2^52 x
// 2^-52, which becomes 2^52 x 5^52 = 10^52: digits "1" and 52 zeros, scale -52.
ExactDecimal exactDecimal(double magnitude) {
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    binaryExponent -= 53;
    BigNatural number(significand);
    if (binaryExponent >= 0) {
        // A non-negative exponent means a whole number: multiply by 2^binaryExponent, 29 bits at a
        // time, with scale 0.
        number.multiplyByPower(2, binaryExponent, std::uint64_t{1} << 29, 29);
        return {number.decimal(), 0};
    }
    // m / 2^k = m * 5^k / 10^k
    number.multiplyByPower(5, -binaryExponent, 1'220'703'125, 13);
    // 1,220,703,125 is 5^13; the product keeps every digit of the exact value, nothing rounded.
    return {number.decimal(), binaryExponent};
}

// The first `count` digits, rounded halves up; true when it carried into a
// new leading digit.
bool roundDigitsHalfUp(std::string& digits, std::size_t count) {
    // Shorter digit strings are padded with zeros, which are exact and never round.
    if (digits.size() <= count) {
        digits.append(count - digits.size(), '0');
        return false;
    }
    // Only the first dropped digit is read: "12349" to 3 digits keeps "123", "12350" gives "124".
    const bool up = digits[count] >= '5';
    digits.resize(count);
    if (!up) return false;
    // Carries from the last kept digit leftwards, turning each 9 into 0 until a lower digit takes
    // the increment.
    for (std::size_t i = count; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    // Every kept digit was 9: prepend 1 and drop a zero so the length stays count. "9996" to 3
    // digits becomes "100", and true tells the caller the leading power of ten grew by one.
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    return true;
}

std::string expectedText(double value) {
    // NaN of either sign shows as "-1.#IND", infinities as "1.#INF" signed only when negative, and
    // both zeros as "0".
    if (std::isnan(value)) return "-1.#IND";
    if (std::isinf(value)) return value > 0 ? "1.#INF" : "-1.#INF";
    if (value == 0) return "0";

    ExactDecimal exact = exactDecimal(std::fabs(value));
    std::string digits = exact.digits;
    // Power of ten of the leading digit: for 1.0, 53 digits with scale -52 give 0.
    int exponent = static_cast<int>(digits.size()) - 1 + exact.scale;
    // Rounds to 17 significant digits, then that result to 13, each half up. If digits 14 to 18
    // are 49996, the first step makes them 5000 and the second rounds up, where a single rounding
    // to 13 would round down.
    if (roundDigitsHalfUp(digits, 17)) ++exponent;
    if (roundDigitsHalfUp(digits, 13)) ++exponent;

    std::string text;
    // The form is chosen after rounding: 9999999999999.5 carries to 1000000000000 with exponent
    // 13, so it shows as "1e+013".
    if (exponent < -4 || exponent >= 13) {
        text = digits.substr(0, 1) + "." + digits.substr(1);
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        char suffix[16];
        // The sign is always written and the exponent has at least three digits, as in "1e-005".
        std::snprintf(suffix, sizeof suffix, "e%c%03d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        text += suffix;
    } else {
        if (exponent < 0) {
            // Exponent -3 puts two zeros after "0." and then the 13 digits.
            text = "0." + std::string(-exponent - 1, '0') + digits;
        } else {
            // The point sits after exponent + 1 digits, so trailing-zero trimming stops there: 100
            // gives "100.0000000000", trimmed to "100".
            text = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
        }
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // Zero returned earlier, so -0.0 never gets a sign.
    return (value < 0 ? "-" : "") + text;
}

std::string expectedTwoDecimals(double value) {
    // Stays as value for zero, NaN, infinities and magnitudes whose scaled value reaches 2^53.
    double rounded = value;
    // From 2^53 / 100 up there are no decimals left to round.
    if (value != 0 && std::isfinite(value) && std::fabs(value) * 100 < 0x1p53) {
        const double scaled = std::fabs(value) * 100;
        // The nudge lets a scaled value up to about 1e-12 below a half round up: 12.4999999999995
        // gives 13, while 12.499999999998 stays 12.
        const double nudged = scaled + 1e-12;
        const double whole = std::floor(nudged);
        const double step = whole + (nudged - whole >= 0.5 ? 1 : 0);
        // Dividing by 100 gives the double nearest the cents, and copysign keeps the sign, so
        // -0.004 becomes -0.0 and then "0.00".
        rounded = std::copysign(step / 100, value);
    }
    std::string text = expectedText(rounded);
    // Infinities and NaN keep their text with no decimals added.
    if (!std::isfinite(rounded)) return text;
    // Only the part before any exponent is padded: "1e+013" becomes "1.00e+013", while
    // "1.234567890123e+017" already has more than two decimals and is kept.
    const std::size_t exponentAt =
        text.find('e') == std::string::npos ? text.size() : text.find('e');
    std::string head = text.substr(0, exponentAt);
    const std::string tail = text.substr(exponentAt);
    if (head.find('.') == std::string::npos) head += '.';
    while (head.size() - head.find('.') - 1 < 2) head += '0';
    return head + tail;
}

// Any 64-bit pattern is a double, NaN and infinities included.
double fromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

double parse(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Each sample list builds its own Generator from kSeed, so a list does not depend on the ones
// drawn before it.
class Generator {
public:
    std::mt19937_64 random{kSeed};

    std::uint64_t below(std::uint64_t bound) {
        return std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(random);
    }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    // count must be at least 1; a first digit of 1 to 9 makes every digit significant.
    std::string digits(int count) {
        std::string text(count, '0');
        text[0] = static_cast<char>('1' + below(9));
        for (int i = 1; i < count; ++i) text[i] = static_cast<char>('0' + below(10));
        return text;
    }
    double withSign(double value) { return below(2) != 0 ? -value : value; }
};

// Adds value and its reach nearest doubles on each side, 2 x reach + 1 in all, so both sides of a
// rounding edge are tried.
void addWithNeighbours(std::vector<double>& values, double value, int reach) {
    values.push_back(value);
    double up = value;
    double down = value;
    for (int i = 0; i < reach; ++i) {
        up = std::nextafter(up, HUGE_VAL);
        down = std::nextafter(down, -HUGE_VAL);
        values.push_back(up);
        values.push_back(down);
    }
}

// Runs `actual` and `expected` on each value; fails with the seed and the
// first mismatches.
void compareAll(const std::vector<double>& values, const std::function<std::string(double)>& actual,
                const std::function<std::string(double)>& expected) {
    // Every mismatch is counted but only the first ten are written, with %a for the exact bits and
    // %.17g for a decimal that reads back to the same double.
    std::size_t failures = 0;
    std::string report;
    for (const double value : values) {
        const std::string got = actual(value);
        const std::string want = expected(value);
        if (got == want) continue;
        if (++failures <= 10) {
            char line[160];
            std::snprintf(line, sizeof line, "\n  %a (%.17g): got %s, expected %s", value, value,
                          got.c_str(), want.c_str());
            report += line;
        }
    }
    EXPECT_EQ(failures, 0u) << "seed " << kSeed << ", " << failures << " of " << values.size()
                            << " differ:" << report;
}

struct Sample {
    const char* name;
    std::vector<double> values;
};

std::vector<Sample> generalFormSamples() {
    std::vector<Sample> samples;
    Generator gen;

    std::vector<double> any;  // every exponent, NaN and infinities now and then
    for (int i = 0; i < 30000; ++i) any.push_back(fromBits(gen.random()));
    samples.push_back({"random bit patterns", any});

    std::vector<double> subnormal;
    for (int i = 0; i < 3000; ++i) {
        // A right shift of 12 to 63 bits clears the sign and exponent fields, leaving a subnormal
        // or zero with a random-length significand; withSign then picks the sign.
        const std::uint64_t bits = gen.random() >> (12 + gen.below(52));
        subnormal.push_back(gen.withSign(fromBits(bits)));
    }
    samples.push_back({"subnormals", subnormal});

    std::vector<double> halves;  // d.dddddddddddd5 x 10^p and its neighbours
    for (int i = 0; i < 3000; ++i) {
        // Thirteen random digits and a 5 form a 14-digit whole number, a decimal half at the 13th
        // digit; parsing rounds it to a nearby double, and its neighbours fall on either side.
        const std::string text = gen.digits(13) + "5e" + std::to_string(gen.between(-323, 295));
        addWithNeighbours(halves, gen.withSign(parse(text)), 2);
    }
    samples.push_back({"near 13-digit halves", halves});

    // Figures whose digits 14 to 17 are 4999 or 5000 with a deciding 18th
    // digit: rounding to 17 digits first decides the 13-digit figure.
    std::vector<double> steps;
    const char* middles[] = {"49995", "49994", "49999", "50000", "50001", "49985"};
    for (int i = 0; i < 3000; ++i) {
        const std::string text = gen.digits(13) + middles[gen.below(6)] + gen.digits(3) + "e" +
                                 std::to_string(gen.between(-320, 290));
        addWithNeighbours(steps, parse(text), 1);
    }
    samples.push_back({"two-step rounding", steps});

    // Exact halves at the 17th digit: k / 2^j with k * 5^j of 18 digits.
    std::vector<double> ties;
    // k is drawn so that k x 5^j has 18 digits and k stays below 2^53, so k / 2^j is an exact
    // double whose decimal value is k x 5^j / 10^j.
    for (int j = 2; j <= 25; ++j) {
        const double low = std::ceil(1e17 / std::pow(5.0, j));
        const double high = std::min(0x1p53, std::floor(1e18 / std::pow(5.0, j)));
        for (int i = 0; i < 100 && low < high; ++i) {
            auto k =
                static_cast<std::uint64_t>(low) + gen.below(static_cast<std::uint64_t>(high - low));
            // An odd k times 5^j ends in 5, so the 18th digit is 5: an exact half at the 17th.
            k |= 1;
            ties.push_back(std::ldexp(static_cast<double>(k), -j));
        }
    }
    samples.push_back({"ties at the 17th digit", ties});
    return samples;
}

std::vector<Sample> twoDecimalSamples() {
    std::vector<Sample> samples;
    Generator gen;

    std::vector<double> ordinary;  // 1e-4 to 1e20, any digits
    for (int i = 0; i < 20000; ++i) {
        // The factor lies in [0.5, 1) and the exponent in -13 to 67, so magnitudes run from 2^-14
        // up to just below 2^67.
        const double value = std::ldexp(0.5 + 0.5 * std::generate_canonical<double, 53>(gen.random),
                                        gen.between(-13, 67));
        ordinary.push_back(gen.withSign(value));
    }
    samples.push_back({"ordinary values", ordinary});

    std::vector<double> halves;  // k.dd5 for k up to 10^15, with neighbours
    for (int i = 0; i < 4000; ++i) {
        // Three decimals ending in 5 put a half at the thousandths, the digit that decides the
        // cents.
        const std::string text = gen.digits(gen.between(1, 15)) + "." + gen.digits(2) + "5";
        addWithNeighbours(halves, gen.withSign(parse(text)), 3);
    }
    samples.push_back({"near two-decimal halves", halves});

    std::vector<double> nudged;  // within about 1e-12 below a half, scaled
    const double gaps[] = {1e-13, 5e-13, 9e-13, 1e-12, 1.1e-12, 2e-12, 5e-12};
    for (int i = 0; i < 4000; ++i) {
        // The gaps fall on both sides of the 1e-12 nudge in expectedTwoDecimals, so scaled by 100
        // again these values sit just below a cents half, some rounding up and some down.
        const double half = static_cast<double>(gen.below(100000)) + 0.5;
        const double scaled = half - gaps[gen.below(7)];
        addWithNeighbours(nudged, gen.withSign(scaled / 100), 2);
    }
    samples.push_back({"just below two-decimal halves", nudged});

    std::vector<double> wide;  // 13-digit halves after rounding to cents
    for (int i = 0; i < 4000; ++i) {
        // Two decimals ending in 5 survive cents rounding; with a 12-digit whole part that 5 is
        // the 14th significant digit, so the general form then rounds a half.
        const std::string text = gen.digits(gen.between(11, 16)) + "." + gen.digits(1) + "5";
        addWithNeighbours(wide, parse(text), 2);
    }
    samples.push_back({"13-digit halves of large amounts", wide});

    std::vector<double> any;
    // Raw patterns again, reaching NaN, infinities and values far beyond 2^53 / 100.
    for (int i = 0; i < 5000; ++i) any.push_back(fromBits(gen.random()));
    samples.push_back({"random bit patterns", any});
    return samples;
}

}  // namespace

TEST(NumberTextDifferential, GeneralForm) {
    for (const Sample& sample : generalFormSamples()) {
        SCOPED_TRACE(sample.name);
        compareAll(sample.values, tessaril::numberToText, expectedText);
    }
}

TEST(NumberTextDifferential, TwoDecimals) {
    for (const Sample& sample : twoDecimalSamples()) {
        SCOPED_TRACE(sample.name);
        // The lambda fixes the decimal count at 2, the count expectedTwoDecimals rounds to.
        compareAll(
            sample.values, [](double value) { return tessaril::numberToFixedText(value, 2); },
            expectedTwoDecimals);
    }
}
