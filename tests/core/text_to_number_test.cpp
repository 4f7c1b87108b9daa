// Reading box texts as numbers and as readings.
#include <gtest/gtest.h>

#include <cfloat>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers.h"
#include "core/reading.h"
#include "same_number.h"

using namespace tessaril;
using namespace std::string_literals;

namespace {

// One mebibyte, 1 << 20 = 1048576. It is the length of each long run in megabyteTexts, and its
// decimal text is the exponent that scales those runs back.
constexpr int kMegabyte = 1 << 20;

// Appends part count times, so a count of zero or less gives the empty string.
std::string repeated(std::string_view part, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += part;
    return text;
}

// The parts one after another (appended, as GCC 12 warns falsely on
// "literal" + std::string temporaries).
std::string joined(std::initializer_list<std::string_view> parts) {
    // Appends the parts in list order, so joined({"1e", nines}) puts the exponent letter in front
    // of the million nines.
    std::string text;
    for (const std::string_view part : parts) text += part;
    return text;
}

// One textToNumber case. text is a std::string so that it can hold an embedded nul ("nul ends")
// and megabyte runs. name is shown through SCOPED_TRACE when a check fails.
struct NumberCase {
    const char* name;
    std::string text;
    double expected;
};

// Only the longest numeric prefix is read, and a text with no prefix gives 0. The table shows that
// d or D works as an exponent letter ("2d3" gives 2000). Full-width forms and U+2212 count like
// ASCII, while an en dash does not. Inexact values round to nearest, so 9007199254740993 lies
// halfway between 2^53 and 2^53 + 2 and ties to the even 2^53.
const NumberCase kNumericPrefixes[] = {
    {"empty", "", 0.0},
    {"trailing letters", "12abc", 12.0},
    {"letters only", "abc", 0.0},
    {"lone minus", "-", 0.0},
    {"lone point", ".", 0.0},
    {"+.5", "+.5", 0.5},
    {"-.5", "-.5", -0.5},
    {".5", ".5", 0.5},
    {"5.", "5.", 5.0},
    {"leading white space", " \t\n\v\f\r 12", 12.0},
    {"space inside", "12 34", 12.0},
    {"comma", "1,234", 1.0},
    {"second point", "1.2.3", 1.2},
    {"1e5", "1e5", 100000.0},
    {"1E-3", "1E-3", 0.001},
    {"2d3", "2d3", 2000.0},
    {"2D-1", "2D-1", 0.2},
    {"exponent without digits", "12e", 12.0},
    {"exponent sign without digits", "12e+", 12.0},
    {"exponent letter then letter", "12ex", 12.0},
    {"point then exponent", "5.e2", 500.0},
    {"sign after mantissa", "5-3", 5.0},
    {"double minus", "--5", 0.0},
    {"plus minus", "+-5", 0.0},
    {"minus space", "- 5", 0.0},
    {"hexadecimal", "0x1A", 0.0},
    {"no infinity word", "inf", 0.0},
    {"no nan word", "nan", 0.0},
    {"full-width digits", "１２．５", 12.5},
    {"ideographic space, full-width minus", "\u3000－３", -3.0},
    {"full-width exponent", "１ｅ３", 1000.0},
    {"full-width D and sign", "２Ｄ－１", 0.2},
    {"full-width plus", "＋７", 7.0},
    {"minus sign", "\u22125", -5.0},
    {"minus sign in the exponent", "1.5e\u22123", 0.0015},
    {"minus sign twice", "\u2212\u22125", 0.0},
    {"en dash is no minus", "\u20135", 0.0},
    {"Chinese character ends", "12中", 12.0},
    {"other non-ASCII ends", "3\xc2\xb2", 3.0},
    {"cut full-width form ends", "1\xef\xbc", 1.0},
    {"nul ends",
     "4\0"
     "5"s,
     4.0},
    {"1e999", "1e999", kInf},
    {"-1e999", "-1e999", -kInf},
    {"1e-999", "1e-999", 0.0},
    {"-1e-999", "-1e-999", -0.0},
    {"negative zero", "-0", -0.0},
    {"negative zero with point", "-0.000", -0.0},
    {"zero with huge exponent", "0e99999", 0.0},
    {"0.1", "0.1", 0.1},
    {"halfway rounds to even", "9007199254740993", 9007199254740992.0},
    {"just above halfway", "9007199254740993.00000000000000000000001", 9007199254740994.0},
    {"largest double", "1.7976931348623157e308", DBL_MAX},
    {"below overflow halfway", "1.7976931348623158e308", DBL_MAX},
    {"above overflow halfway", "1.7976931348623159e308", kInf},
    {"largest subnormal", "2.2250738585072009e-308", 0x0.fffffffffffffp-1022},
    {"smallest subnormal", "4.9e-324", 0x1p-1074},
    {"just above half of smallest subnormal", "2.4703282292062328e-324", 0x1p-1074},
    {"just below half of smallest subnormal", "2.4703282292062327e-324", 0.0},
    {"leading zeros", "000000000000000000000012.5", 12.5},
    {"long fraction", "0.1000000000000000055511151231257827", 0.1},
    {"exponent with leading zeros", "1.5e0000000000000000003", 1500.0},
};

// A blank box, or one without a number, is no reading; an entered 0 is.
struct ReadingCase {
    // present says whether textToReading returns a value at all; expected is compared only when it
    // does.
    const char* name;
    std::string_view text;
    bool present;
    double expected;
};

// textToNumber gives 0 for every blank case here, but textToReading gives no value for them.
// "0x1A" still has the numeric prefix "0", so it counts as a zero reading rather than a blank.
constexpr ReadingCase kReadings[] = {
    {"empty", "", false, 0.0},
    {"spaces", "  \t ", false, 0.0},
    {"ideographic space", "\u3000", false, 0.0},
    {"letters", "abc", false, 0.0},
    {"lone sign", "-", false, 0.0},
    {"lone point", ".", false, 0.0},
    {"sign and point", "-.", false, 0.0},
    {"double minus", "--5", false, 0.0},
    {"exponent only", "e5", false, 0.0},
    {"zero", "0", true, 0.0},
    {"negative zero", "-0", true, -0.0},
    {"point zero", ".0", true, 0.0},
    {"hexadecimal reads its 0", "0x1A", true, 0.0},
    {"number then text", " 12abc", true, 12.0},
    {"full-width", "－０．２５", true, -0.25},
};

// Texts of a megabyte: long mantissas, long runs of zeros and long exponents
// are read without overflow and without going quadratic.
std::vector<NumberCase> megabyteTexts() {
    // The exponent that scales a million-digit run back. For example, 1 followed by 1048576 zeros,
    // times 10^-1048576, is 1.
    const std::string megabyte = std::to_string(kMegabyte);
    const std::string zeros = repeated("0", kMegabyte);
    const std::string nines = repeated("9", kMegabyte);
    // These expectations need exact reading. A million nines times 10^-1048576 falls short of 1 by
    // only 10^-1048576 and rounds to 1. The far 1 after the zeros breaks the halfway tie upward to
    // 9007199254740994, while trailing zeros alone leave the tie to round to even. Each full-width
    // 3 takes three UTF-8 bytes, so kMegabyte / 3 of them keep that text near a megabyte.
    return {
        {"a million ones", repeated("1", kMegabyte), kInf},
        {"a million nines scaled down", joined({nines, "e-", megabyte}), 1.0},
        {"zeros then a one, exponent 400", joined({"0.", zeros, "1e400"}), 0.0},
        {"zeros then a one, scaled back",
         joined({"0.", zeros, "125e", std::to_string(kMegabyte + 1)}), 1.25},
        {"one and a million zeros scaled back", joined({"1", zeros, "e-", megabyte}), 1.0},
        {"far digit breaks a halfway tie", joined({"9007199254740993.", zeros, "1"}),
         9007199254740994.0},
        {"trailing zeros keep the tie", joined({"9007199254740993.", zeros}), 9007199254740992.0},
        {"exponent of a million digits", joined({"1e", nines}), kInf},
        {"negative exponent of a million digits", joined({"1e-", nines}), 0.0},
        {"exponent with a million leading zeros", joined({"2e", zeros, "3"}), 2000.0},
        {"a megabyte of spaces first", joined({repeated(" ", kMegabyte), "7"}), 7.0},
        {"a megabyte of full-width digits", joined({"0.", repeated("３", kMegabyte / 3)}), 1.0 / 3},
    };
}

}  // namespace

TEST(TextToNumber, ReadsNumericPrefix) {
    for (const NumberCase& c : kNumericPrefixes) {
        // All cases share one loop, so the trace names the case whose check failed.
        SCOPED_TRACE(c.name);
        EXPECT_PRED_FORMAT2(isSameNumber, textToNumber(c.text), c.expected);
    }
}

TEST(TextToNumber, TellsReadingsFromBlanks) {
    for (const ReadingCase& c : kReadings) {
        SCOPED_TRACE(c.name);
        const std::optional<double> reading = textToReading(c.text);
        // Presence is checked first. The value is compared only when one exists, because
        // dereferencing an empty optional is undefined.
        EXPECT_EQ(reading.has_value(), c.present);
        if (reading) {
            EXPECT_PRED_FORMAT2(isSameNumber, *reading, c.expected);
        }
    }
}

TEST(TextToNumber, ReadsMegabyteTexts) {
    // The vector returned by megabyteTexts is a range-for temporary, so it lives until the loop
    // ends; each call builds all twelve texts anew.
    for (const NumberCase& c : megabyteTexts()) {
        SCOPED_TRACE(c.name);
        EXPECT_PRED_FORMAT2(isSameNumber, textToNumber(c.text), c.expected);
    }
}
