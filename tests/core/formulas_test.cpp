// The pages' formulas, compared as the texts the pages show.
#include "core/formulas.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "core/numbers.h"

using namespace tessaril;

namespace {

using Boxes = std::vector<std::string>;

// A box read as a plain number: blank reads 0.
double numberOf(const std::string& box) {
    // from_chars leaves value at 0 when the text holds no number, so a blank box reads 0. Only the
    // leading number is read.
    double value = 0;
    std::from_chars(box.data(), box.data() + box.size(), value);
    return value;
}

// Box texts as the page reads them: a blank box holds no reading.
std::vector<Reading> readingsOf(const Boxes& boxes) {
    // One Reading per box, in order, so gaps stay in place and a blank is told apart from a typed
    // 0.
    std::vector<Reading> readings;
    for (const std::string& box : boxes) {
        readings.push_back(box.empty() ? Reading{} : Reading{numberOf(box)});
    }
    return readings;
}

std::string fixedText(double value) { return numberToFixedText(value, 2); }

struct RepeatabilityCase {
    const char* name;
    Boxes boxes;
    const char* mean;
    const char* deviation;
};

// relativeDeviation is the sample deviation over the mean in percent. 0, 10 and 20 give s = 10
// over a mean of 10, which is 100.00. One reading divides 0 by 0 and gives NaN. No readings leaves
// the mean 0/0. A zero mean gives infinity.
const RepeatabilityCase kRepeatabilities[] = {
    {"six readings", {"10.0", "10.1", "9.9", "10.0", "10.2", "9.8"}, "10.00", "1.41"},
    {"six readings near 100",
     {"100.2", "100.5", "99.8", "100.1", "100.0", "99.9"},
     "100.08",
     "0.25"},
    {"three equal readings", {"5", "5", "5", "", "", ""}, "5.00", "0.00"},
    {"three readings, gaps between", {"", "49.8", "", "50.0", "50.3", ""}, "50.03", "0.50"},
    {"a zero reading counts", {"0", "10", "20", "", "", ""}, "10.00", "100.00"},
    {"one reading", {"7", "", "", "", "", ""}, "7.00", "-1.#IND"},
    {"all empty", {"", "", "", "", "", ""}, "-1.#IND", "-1.#IND"},
    {"zero mean", {"-5", "5", "", "", "", ""}, "0.00", "1.#INF"},
    // The exact sum of the readings lies a hair above a tie between two
    // doubles; a sum carried in 64 bits lost the hair and showed 198229.97.
    {"a tiny reading tips the mean",
     {"", "264306.8", "264309.6", "0.000000000000000000001", "264303.5", ""},
     "198229.98",
     "66.67"},
};

struct IndicationErrorCase {
    const char* name;
    Boxes boxes;
    const char* standardValue;
    const char* range;
    const char* mean;
    const char* error;
};

// The error is (mean − standard)/R × 100, for example (10.2 − 10.0)/50 × 100 = 0.40. A blank range
// reads 0, so a nonzero difference gives infinity and a zero one gives NaN.
const IndicationErrorCase kIndicationErrors[] = {
    {"three readings", {"10.2", "10.3", "10.1"}, "10.0", "50", "10.20", "0.40"},
    {"one reading", {"10.2", "", ""}, "10.0", "50", "10.20", "0.40"},
    {"below the standard", {"9.7", "9.8", "9.9"}, "10.0", "20", "9.80", "-1.00"},
    {"a zero reading counts", {"10.2", "0", ""}, "10.0", "50", "5.10", "-9.80"},
    {"negative readings count", {"-0.3", "-0.1", "-0.2"}, "-0.5", "10", "-0.20", "3.00"},
    {"empty range", {"10.2", "10.3", "10.1"}, "10.0", "", "10.20", "1.#INF"},
    {"empty range, no error", {"10", "10", "10"}, "10", "", "10.00", "-1.#IND"},
    {"all readings empty", {"", "", ""}, "10.0", "50", "-1.#IND", "-1.#IND"},
};

struct ZeroSpanDriftCase {
    const char* name;
    Boxes boxes;  // Z0, Zi, S0, Si, R
    const char* zeroDrift;
    const char* spanDrift;
};

// Zero drift is (Zi − Z0)/R × 100, and span drift is ((Si − Zi) − (S0 − Z0))/R × 100. For "both
// down", (1.0 − 1.2)/200 × 100 = −0.10 and (58.5 − 58.8)/200 × 100 = −0.15.
const ZeroSpanDriftCase kZeroSpanDrifts[] = {
    {"both up", {"0.1", "0.3", "80.0", "80.5", "100"}, "0.20", "0.30"},
    {"from zero", {"0", "0.5", "50", "50.8", "100"}, "0.50", "0.30"},
    {"both down", {"1.2", "1.0", "60", "59.5", "200"}, "-0.10", "-0.15"},
    {"all empty", {"", "", "", "", ""}, "-1.#IND", "-1.#IND"},
    {"empty range", {"0", "1", "50", "51", ""}, "1.#INF", "-1.#IND"},
    // Si - Zi - (S0 - Z0) is -7207.6 exactly; carried in 64 bits, Zi was lost
    // against Si and the drift showed 0.00.
    {"span far above its change",
     {"7212.4", "7207.6", "123456789012345678901234567890", "123456789012345678901234567890",
      "55.1"},
     "-8.71",
     "-13080.94"},
};

struct SumAndMeanCase {
    const char* name;
    Boxes boxes;  // C1 ... C10
    const char* sum;
    const char* mean;
};

// The sum covers only present readings, and the mean divides by their count, so blanks are skipped
// and zeros count. With none, the sum is 0 and the mean is 0/0. The last case's six decimal
// readings add to 2395.695, a tie at two decimals, which the 1e-21 reading decides. Seven readings
// then give the mean 342.24.
const SumAndMeanCase kSumsAndMeans[] = {
    {"four readings", {"1", "2", "3", "4", "", "", "", "", "", ""}, "10.00", "2.50"},
    {"all ten", Boxes(10, "2.5"), "25.00", "2.50"},
    {"a negative reading counts",
     {"1.5", "2.5", "-1", "", "", "", "", "", "", "7"},
     "10.00",
     "2.50"},
    {"gaps between", {"", "", "", "", "3", "", "", "", "6", ""}, "9.00", "4.50"},
    {"zero readings count", {"0", "0", "", "", "", "", "", "", "", ""}, "0.00", "0.00"},
    {"one negative reading", {"-4", "", "", "", "", "", "", "", "", ""}, "-4.00", "-4.00"},
    {"none", Boxes(10, ""), "0.00", "-1.#IND"},
    {"a tiny reading tips the sum",
     {"479.00", "", "479.25", "-0.125", "", "", "479.28", "0.000000000000000000001", "479.26",
      "479.03"},
     "2395.70",
     "342.24"},
};

struct LogBaseCase {
    const char* name;
    std::string base;
    std::string value;
    const char* text;
};

// The cases fit ln(value)/ln(base). Base 1 divides by 0, giving infinity for 10 and NaN for 1. A
// blank base reads 0, whose log is −inf, so the result shows 0.
const LogBaseCase kLogBases[] = {
    {"10, 1000", "10", "1000", "3"},  // base, value, shown logarithm
    {"2, 8", "2", "8", "3"},
    {"base 1", "1", "10", "1.#INF"},
    {"base 1 of 1", "1", "1", "-1.#IND"},
    {"empty base", "", "100", "0"},
};

}  // namespace

TEST(Formulas, Repeatability) {
    for (const RepeatabilityCase& c : kRepeatabilities) {
        SCOPED_TRACE(c.name);
        const auto result = repeatability(readingsOf(c.boxes));
        EXPECT_EQ(fixedText(result.mean), c.mean);
        EXPECT_EQ(fixedText(result.relativeDeviation), c.deviation);
    }
}

TEST(Formulas, IndicationError) {
    for (const IndicationErrorCase& c : kIndicationErrors) {
        SCOPED_TRACE(c.name);
        const auto result =
            indicationError(readingsOf(c.boxes), numberOf(c.standardValue), numberOf(c.range));
        EXPECT_EQ(fixedText(result.mean), c.mean);
        EXPECT_EQ(fixedText(result.errorPercent), c.error);
    }
}

TEST(Formulas, ZeroSpanDrift) {
    for (const ZeroSpanDriftCase& c : kZeroSpanDrifts) {
        SCOPED_TRACE(c.name);
        const Boxes& boxes = c.boxes;
        const auto result =
            zeroSpanDrift(numberOf(boxes[0]), numberOf(boxes[1]), numberOf(boxes[2]),
                          numberOf(boxes[3]), numberOf(boxes[4]));
        EXPECT_EQ(fixedText(result.zeroDrift), c.zeroDrift);
        EXPECT_EQ(fixedText(result.spanDrift), c.spanDrift);
    }
}

TEST(Formulas, SumAndMean) {
    for (const SumAndMeanCase& c : kSumsAndMeans) {
        SCOPED_TRACE(c.name);
        const auto result = sumAndMean(readingsOf(c.boxes));
        EXPECT_EQ(fixedText(result.sum), c.sum);
        EXPECT_EQ(fixedText(result.mean), c.mean);
    }
}

// The readings' exact sum is rounded once: summed in doubles, each 1 would be
// lost against 1e16.
TEST(Formulas, SumIsRoundedOnce) {
    const std::vector<Reading> readings{1e16, 1.0, 1.0};
    // 1e16 + 2 is an exact double, so the integer cast checks the sum without any text rounding.
    EXPECT_EQ(static_cast<std::int64_t>(sumAndMean(readings).sum), std::int64_t{10000000000000002});
}

TEST(Formulas, LogBase) {
    for (const LogBaseCase& c : kLogBases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(numberToText(logBase(numberOf(c.base), numberOf(c.value))), c.text);
    }
}
