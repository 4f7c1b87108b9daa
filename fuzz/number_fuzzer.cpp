// libFuzzer target for the number core. Each input is read as a box text, and
// the number it gives is shown both ways; its first sixteen bytes also make two
// doubles. Those numbers go through the elementary functions, and every result
// is shown again. A broken promise is printed and aborts, so libFuzzer keeps
// the input.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/float_state.h"
#include "core/numbers.h"
#include "core/reading.h"

namespace {

using tessaril::naturalAntilog;
using tessaril::naturalLog;
using tessaril::numberToFixedText;
using tessaril::numberToText;
using tessaril::power;
using tessaril::squareRoot;
using tessaril::textToNumber;
using tessaril::textToReading;

__extension__ typedef unsigned __int128 Wide;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// "-d.dddddddddddde+ddd": sign, 13 digits, point and a five-character exponent.
constexpr std::size_t kMaxTextLength = 20;
// "-ddddddddddddd.00": 13 digits at most, all of them whole.
constexpr std::size_t kMaxFixedFormLength = 17;

// libm's double and long double functions are within a few units in the last
// place; sixteen leaves room for both and still lies far below the last shown
// digit (hundreds of units).
constexpr std::uint64_t kLibraryUlps = 16;

std::string describe(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
    return text;
}

// Printable with the bytes outside ASCII as \xHH.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        }
    }
    return out + "\"";
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "\n==== number core: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// NaN matches NaN, and the sign of zero counts.
bool sameNumber(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

bool sameReading(std::optional<double> a, std::optional<double> b) {
    return a.has_value() == b.has_value() && (!a || sameNumber(*a, *b));
}

std::string describe(std::optional<double> reading) {
    return reading ? describe(*reading) : std::string("no reading");
}

// Distance in representable doubles; for two non-NaN values.
std::uint64_t ulpsApart(double a, double b) {
    // Doubles in order, -0 and +0 together.
    const auto key = [](double x) {
        const auto bits = std::bit_cast<std::uint64_t>(x);
        const std::uint64_t magnitude = bits & ~(std::uint64_t{1} << 63);
        return bits >> 63 ? (Wide{1} << 64) - magnitude : (Wide{1} << 64) + magnitude;
    };
    const Wide ka = key(a);
    const Wide kb = key(b);
    const Wide distance = ka > kb ? ka - kb : kb - ka;
    return distance > ~std::uint64_t{0} ? ~std::uint64_t{0} : static_cast<std::uint64_t>(distance);
}

// The gap above |value|, at least the smallest subnormal.
long double ulpAbove(double value) {
    int exponent = 0;
    std::frexp(value, &exponent);
    return std::ldexp(1.0L, std::max(exponent - 53, -1074));
}

// ---------------------------------------------------------------------------
// Reading texts

// Each ASCII 0x21..0x7D as U+FF01..U+FF5D and the space as U+3000, in UTF-8;
// other bytes as they are.
std::string fullWidthTwin(std::string_view text) {
    std::string twin;
    twin.reserve(text.size() * 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        unsigned code = 0;
        if (byte == ' ') {
            code = 0x3000;
        } else if (byte >= 0x21 && byte <= 0x7D) {
            code = 0xFF01 + (byte - 0x21u);
        } else {
            twin += c;
            continue;
        }
        twin += static_cast<char>(0xE0 | code >> 12);
        twin += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        twin += static_cast<char>(0x80 | (code & 0x3F));
    }
    return twin;
}

// The text with U+3000 and U+FF01..U+FF5D decoded to their ASCII twins, up to
// the first character that is neither those nor ASCII.
std::string foldedToAscii(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        if (text.size() - i < 3) break;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        const auto third = static_cast<unsigned char>(text[i + 2]);
        if ((lead & 0xF0) != 0xE0 || (second & 0xC0) != 0x80 || (third & 0xC0) != 0x80) break;
        const unsigned code = (lead & 0x0Fu) << 12 | (second & 0x3Fu) << 6 | (third & 0x3Fu);
        if (code == 0x3000) {
            out += ' ';
        } else if (code >= 0xFF01 && code <= 0xFF5D) {
            out += static_cast<char>(code - 0xFF01 + 0x21);
        } else {
            break;
        }
        i += 3;
    }
    return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number a text starts with, worked out apart from the core: the prefix
// (white space, sign, digits with at most one point, an exponent letter e, E,
// d or D with digits) is rewritten for the C library's strtod, which rounds
// the exact decimal value to the nearest double.
std::optional<double> referenceReading(std::string_view text) {
    const std::string folded = foldedToAscii(text);
    std::size_t i = folded.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string::npos) return std::nullopt;
    std::string prefix;
    if (folded[i] == '+' || folded[i] == '-') prefix += folded[i++];
    bool point = false;
    bool digit = false;
    for (; i < folded.size(); ++i) {
        const char c = folded[i];
        if (c == '.' && !point) {
            point = true;
        } else if (isDigit(c)) {
            digit = true;
        } else {
            break;
        }
        prefix += c;
    }
    if (!digit) return std::nullopt;
    if (i < folded.size() &&
        (folded[i] == 'e' || folded[i] == 'E' || folded[i] == 'd' || folded[i] == 'D')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < folded.size() && (folded[j] == '+' || folded[j] == '-')) exponent += folded[j++];
        if (j < folded.size() && isDigit(folded[j])) {
            while (j < folded.size() && isDigit(folded[j])) exponent += folded[j++];
            prefix += exponent;
        }
    }
    return std::strtod(prefix.c_str(), nullptr);
}

// Reads the text, its full-width twin and the reference; returns the number.
double checkReading(std::string_view text) {
    const std::optional<double> reading = textToReading(text);
    const double number = textToNumber(text);
    if (!sameNumber(number, reading.value_or(0.0))) {
        fail("textToNumber " + describe(number) + " differs from textToReading " +
             describe(reading) + " for " + quoted(text));
    }
    const std::optional<double> expected = referenceReading(text);
    if (!sameReading(reading, expected)) {
        fail("textToReading " + quoted(text) + " gave " + describe(reading) + ", expected " +
             describe(expected));
    }
    const std::string twin = fullWidthTwin(text);
    const std::optional<double> twinReading = textToReading(twin);
    if (!sameReading(twinReading, reading)) {
        fail("full-width twin " + quoted(twin) + " reads " + describe(twinReading) + ", but " +
             quoted(text) + " reads " + describe(reading));
    }
    return number;
}

// ---------------------------------------------------------------------------
// Showing numbers

// d.ddd... x 10^exponent
struct Figure {
    std::string digits;
    int exponent = 0;
};

// The first `count` digits, rounded halves up; a carry into a new leading
// digit raises the exponent.
Figure roundedHalfUp(Figure figure, std::size_t count) {
    const bool up = figure.digits[count] >= '5';
    figure.digits.resize(count);
    if (!up) return figure;
    for (std::size_t i = count; i-- > 0;) {
        if (figure.digits[i] != '9') {
            ++figure.digits[i];
            return figure;
        }
        figure.digits[i] = '0';
    }
    figure.digits.front() = '1';
    ++figure.exponent;
    return figure;
}

// The exact decimal expansion of a positive finite magnitude, cut after its
// 18th digit. glibc's printf prints exact digits, correctly rounded at the
// precision asked: 41 digits are the exact ones unless rounding carried from
// the 41st back into the first 18, which leaves zeros from the 19th on. Then
// all 767 digits a double can have are printed, which needs no rounding.
Figure eighteenDigits(double magnitude) {
    char text[800];
    std::snprintf(text, sizeof text, "%.40e", magnitude);
    if (std::strspn(text + 19, "0") >= 23) std::snprintf(text, sizeof text, "%.766e", magnitude);
    Figure figure;
    figure.digits = text[0];
    figure.digits.append(text + 2, 17);
    figure.exponent = std::atoi(std::strchr(text, 'e') + 1);
    return figure;
}

// The text numberToText must give, built from exact digits.
std::string expectedText(double value, int& seventeenDigitExponent) {
    seventeenDigitExponent = 0;
    if (std::isnan(value)) return "-1.#IND";
    if (std::isinf(value)) return value > 0 ? "1.#INF" : "-1.#INF";
    if (value == 0) return "0";

    const Figure seventeen = roundedHalfUp(eighteenDigits(std::fabs(value)), 17);
    seventeenDigitExponent = seventeen.exponent;
    const Figure figure = roundedHalfUp(seventeen, 13);
    const std::string& d = figure.digits;
    const int m = figure.exponent;
    const std::size_t used = d.find_last_not_of('0') + 1;

    std::string text = value < 0 ? "-" : "";
    if (m < -4 || m >= 13) {
        text += d[0];
        if (used > 1) text += "." + d.substr(1, used - 1);
        char exponent[8];
        std::snprintf(exponent, sizeof exponent, "e%c%03d", m < 0 ? '-' : '+', std::abs(m));
        text += exponent;
    } else if (m < 0) {
        text += "0." + std::string(static_cast<std::size_t>(-m - 1), '0') + d.substr(0, used);
    } else {
        const auto whole = static_cast<std::size_t>(m + 1);
        text += d.substr(0, whole);
        if (used > whole) text += "." + d.substr(whole, used - whole);
    }
    return text;
}

bool isInfinityOrNaNText(const std::string& text) {
    return text == "1.#INF" || text == "-1.#INF" || text == "-1.#IND";
}

// Digits after the point of a fixed-decimals text, before any exponent; -1 when
// the text is not [-]digits.digits[e(+|-)ddd].
int decimalsOf(const std::string& text) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t wholeStart = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (i == wholeStart || i == text.size() || text[i] != '.') return -1;
    const std::size_t fractionStart = ++i;
    while (i < text.size() && isDigit(text[i])) ++i;
    const auto decimals = static_cast<int>(i - fractionStart);
    if (i == text.size()) return decimals;
    if (text.size() - i != 5 || text[i] != 'e' || (text[i + 1] != '+' && text[i + 1] != '-') ||
        !isDigit(text[i + 2]) || !isDigit(text[i + 3]) || !isDigit(text[i + 4])) {
        return -1;
    }
    return decimals;
}

// The two-decimal text of a value below 1e11 in magnitude, worked out exactly
// from 100|value|: a fraction from a half up rounds away from zero, and one
// clearly below a half rounds down. Nothing when the fraction lies just below
// a half, where the core also rounds up within 1e-12 and its steps in doubles
// blur that edge by up to a gap between doubles.
std::optional<std::string> expectedCents(double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < 1e11)) return std::nullopt;
    std::uint64_t cents = 0;
    if (magnitude != 0) {
        int exponent = 0;
        const auto digits =
            static_cast<std::uint64_t>(std::ldexp(std::frexp(magnitude, &exponent), 53));
        const int shift = 53 - exponent;  // magnitude = digits / 2^shift, shift >= 16
        if (shift < 120) {
            const Wide scaled = Wide{digits} * 100;
            const Wide whole = scaled >> shift;
            const Wide rest = scaled - (whole << shift);
            cents = static_cast<std::uint64_t>(whole);
            const long double fraction = std::ldexp(static_cast<long double>(rest), -shift);
            const long double gap = std::ldexp(1.0L, std::ilogb(magnitude * 100) - 51);
            if (rest >= Wide{1} << (shift - 1)) {
                ++cents;
            } else if (fraction > 0.5L - 1.001e-12L - 2 * gap) {
                return std::nullopt;
            }
        }
    }
    const std::string hundredths = std::to_string(cents % 100);
    return (value < 0 && cents != 0 ? "-" : "") + std::to_string(cents / 100) + "." +
           (hundredths.size() < 2 ? "0" : "") + hundredths;
}

void checkTwinReadsAlike(const std::string& text, double value) {
    const double own = textToNumber(text);
    const double twin = textToNumber(fullWidthTwin(text));
    if (!sameNumber(own, twin)) {
        fail("full-width twin of " + quoted(text) + " (shown for " + describe(value) + ") reads " +
             describe(twin) + ", the text reads " + describe(own));
    }
}

// The 13-digit text, the two-decimal text, their bounds and what they read back as.
void checkShown(double value) {
    const std::string text = numberToText(value);
    if (text.empty() || text.size() > kMaxTextLength) {
        fail("numberToText " + describe(value) + " gave " + quoted(text) + ", " +
             std::to_string(text.size()) + " characters");
    }
    int exponent17 = 0;
    const std::string expected = expectedText(value, exponent17);
    if (text != expected) {
        fail("numberToText " + describe(value) + " gave " + quoted(text) + ", expected " +
             quoted(expected));
    }
    checkTwinReadsAlike(text, value);

    if (std::isfinite(value)) {
        // The text is the value rounded to 17 digits, then to 13: within half a
        // unit of the 13th digit and half a unit of the 17th, both counted from
        // the 17-digit figure's exponent; reading it back adds half a gap
        // between doubles.
        const double back = textToNumber(text);
        const long double unit13 = std::pow(10.0L, exponent17 - 12);
        const long double bound =
            (unit13 / 2 + unit13 / 20000) * (1 + 0x1p-40L) + (value == 0 ? 0 : ulpAbove(back) / 2);
        const long double error = std::fabs(static_cast<long double>(back) - value);
        if (!(error <= bound)) {
            fail("numberToText " + describe(value) + " gave " + quoted(text) +
                 ", which reads back as " + describe(back) + ", further than half a unit " +
                 "in its 13th digit");
        }
    }

    const std::string fixed = numberToFixedText(value, 2);
    if (fixed.empty() || fixed.size() > kMaxTextLength) {
        fail("numberToFixedText " + describe(value) + " gave " + quoted(fixed) + ", " +
             std::to_string(fixed.size()) + " characters");
    }
    checkTwinReadsAlike(fixed, value);
    if (!std::isfinite(value)) {
        if (fixed != text) {
            fail("numberToFixedText " + describe(value) + " gave " + quoted(fixed) + ", expected " +
                 quoted(text));
        }
        return;
    }
    if (isInfinityOrNaNText(fixed)) {
        fail("numberToFixedText of the finite " + describe(value) + " gave " + quoted(fixed));
    }
    // Two decimals, or an exponent form whose mantissa has at least two.
    const int decimals = decimalsOf(fixed);
    const bool exponentForm = fixed.find('e') != std::string::npos;
    if (exponentForm ? decimals < 2 || decimals > 12
                     : decimals != 2 || fixed.size() > kMaxFixedFormLength) {
        fail("numberToFixedText " + describe(value) + " gave " + quoted(fixed) +
             ", not two decimals");
    }
    if (fixed.starts_with('-') ? !(value < 0) : value < 0 && fixed != "0.00") {
        fail("numberToFixedText " + describe(value) + " gave " + quoted(fixed) +
             ", the wrong sign");
    }
    // Rounding to cents moves the value by at most half a cent (a hair more
    // when just below a half, and for the steps in doubles), then showing it
    // with 13 digits moves it by at most half a unit of the 13th digit.
    const double back = textToNumber(fixed);
    const long double magnitude = std::fabs(static_cast<long double>(value));
    const long double bound = 0.005L + 2e-14L + magnitude * 1e-15L +
                              (magnitude + 0.01L) * 0.50006e-12L + ulpAbove(back) / 2;
    if (!(std::fabs(back - static_cast<long double>(value)) <= bound)) {
        fail("numberToFixedText " + describe(value) + " gave " + quoted(fixed) +
             ", which reads back as " + describe(back) + ", more than half a cent away");
    }
    if (const std::optional<std::string> cents = expectedCents(value); cents && fixed != *cents) {
        fail("numberToFixedText " + describe(value) + " gave " + quoted(fixed) + ", expected " +
             quoted(*cents));
    }
    // From 2^53 / 100 up a double lies a cent or more from its neighbours, so
    // it has no cents to round: it shows as its 13-digit text, in exponent
    // form, with the mantissa padded to two decimals.
    if (std::fabs(value) * 100 >= 0x1p53) {
        std::string padded = text;
        const std::size_t point = padded.find('.');
        const std::size_t exponentAt = padded.find('e');
        if (point == std::string::npos) {
            padded.insert(exponentAt, ".00");
        } else if (exponentAt - point - 1 < 2) {
            padded.insert(exponentAt, "0");
        }
        if (fixed != padded) {
            fail("numberToFixedText " + describe(value) + " gave " + quoted(fixed) + ", expected " +
                 quoted(padded));
        }
    }
}

// ---------------------------------------------------------------------------
// Elementary functions

void expectSame(const char* call, double argument, double result, double expected) {
    if (!sameNumber(result, expected)) {
        fail(std::string(call) + " " + describe(argument) + " gave " + describe(result) +
             ", expected " + describe(expected));
    }
}

void expectNear(const char* call, double argument, double result, double library) {
    if (std::isnan(result) || ulpsApart(result, library) > kLibraryUlps) {
        fail(std::string(call) + " " + describe(argument) + " gave " + describe(result) +
             ", the C library gives " + describe(library));
    }
}

// The root of a positive finite x is right when x lies between the squares of
// the midpoints around it; worked out exactly in integers.
bool isNearestRoot(double x, double root) {
    if (!(root > 0) || !std::isfinite(root)) return false;
    int xExponent = 0;
    int rootExponent = 0;
    // x = xDigits * 2^(xExponent - 53), root = rootDigits * 2^(rootExponent - 53)
    const auto xDigits = static_cast<std::uint64_t>(std::ldexp(std::frexp(x, &xExponent), 53));
    const auto rootDigits =
        static_cast<std::uint64_t>(std::ldexp(std::frexp(root, &rootExponent), 53));
    // In quarters of the gap above root: the midpoint above is 4r + 2; below,
    // 4r - 2, or 4r - 1 when root is a power of two and the gap below halves.
    const Wide above = 4 * Wide{rootDigits} + 2;
    const Wide below = 4 * Wide{rootDigits} - (rootDigits == std::uint64_t{1} << 52 ? 1 : 2);
    // x in units of (quarter gap)^2 = 2^(2 * rootExponent - 110).
    const int shift = xExponent - 53 - (2 * rootExponent - 110);
    if (shift < 0 || shift > 70) return false;
    const Wide scaledX = Wide{xDigits} << shift;
    return below * below <= scaledX && scaledX <= above * above;
}

void checkSquareRoot(double x) {
    const double root = squareRoot(x);
    if (std::isnan(x) || x < 0) return expectSame("squareRoot", x, root, std::nan(""));
    if (x == 0 || std::isinf(x)) return expectSame("squareRoot", x, root, x);
    if (!isNearestRoot(x, root)) {
        fail("squareRoot " + describe(x) + " gave " + describe(root) +
             ", not the double nearest the root");
    }
}

void checkNaturalLog(double x) {
    const double result = naturalLog(x);
    if (std::isnan(x) || x < 0) return expectSame("naturalLog", x, result, std::nan(""));
    if (x == 0) return expectSame("naturalLog", x, result, -kInfinity);
    if (x == 1) return expectSame("naturalLog", x, result, 0.0);
    if (std::isinf(x)) return expectSame("naturalLog", x, result, kInfinity);
    expectNear("naturalLog", x, result, std::log(x));
    if ((x > 1) != (result > 0)) fail("naturalLog " + describe(x) + " has the wrong sign");
}

void checkNaturalAntilog(double x) {
    const double result = naturalAntilog(x);
    if (std::isnan(x) || std::isinf(x)) {
        return expectSame("naturalAntilog", x, result, std::nan(""));
    }
    if (x == 0) return expectSame("naturalAntilog", x, result, 1.0);
    expectNear("naturalAntilog", x, result, std::exp(x));
    if (std::signbit(result) || (x > 0 ? result < 1 : result > 1)) {
        fail("naturalAntilog " + describe(x) + " gave " + describe(result) +
             ", on the wrong side of 1");
    }
}

void checkPower(double base, double exponent) {
    const double result = power(base, exponent);
    const auto fault = [&](const std::string& why) {
        fail("power " + describe(base) + " ^ " + describe(exponent) + " gave " + describe(result) +
             ": " + why);
    };
    if (exponent == 0) {
        if (!sameNumber(result, 1.0)) fault("anything to the power 0 is 1");
        return;
    }
    if (std::isnan(base) || std::isnan(exponent)) {
        if (!std::isnan(result)) fault("expected NaN");
        return;
    }
    if (std::isinf(exponent)) {
        // NaN for a base of magnitude 1, otherwise +0 or +infinity.
        const bool right = std::fabs(base) == 1
                               ? std::isnan(result)
                               : sameNumber(result, 0.0) || sameNumber(result, kInfinity);
        if (!right) fault("expected NaN, +0 or +infinity");
        return;
    }
    if (base == 0 || std::isinf(base)) {
        if (!(result == 0 || std::isinf(result))) fault("expected a zero or an infinity");
        return;
    }
    if (base < 0) {
        if (std::nearbyint(exponent) != exponent) {
            if (!std::isnan(result)) fault("a negative base needs a whole exponent");
            return;
        }
        // Doubles from 2^53 up are even.
        const bool odd = std::fabs(exponent) < 0x1p53 &&
                         (static_cast<std::int64_t>(std::fabs(exponent)) & 1) != 0;
        const double magnitude = power(-base, exponent);
        if (!sameNumber(result, odd ? -magnitude : magnitude)) {
            fault(odd ? "expected minus the power of the positive base"
                      : "expected the power of the positive base");
        }
        return;
    }
    if (std::isnan(result) || std::signbit(result) ||
        ulpsApart(result, std::pow(base, exponent)) > kLibraryUlps) {
        fault("the C library gives " + describe(std::pow(base, exponent)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tessaril::setCalculationFloatState();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    double numbers[3] = {checkReading(text), 0, 0};
    std::size_t count = 1;
    for (std::size_t at = 0; at + sizeof(double) <= size && count < 3; at += sizeof(double)) {
        std::memcpy(&numbers[count++], data + at, sizeof(double));
    }

    for (std::size_t i = 0; i < count; ++i) {
        const double x = numbers[i];
        checkShown(x);
        checkShown(squareRoot(x));
        checkShown(naturalLog(x));
        checkShown(naturalAntilog(x));
        checkSquareRoot(x);
        checkNaturalLog(x);
        checkNaturalAntilog(x);
        for (std::size_t j = 0; j < count; ++j) {
            checkShown(power(x, numbers[j]));
            checkPower(x, numbers[j]);
        }
    }
    return 0;
}
