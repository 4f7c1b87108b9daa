// The 符合性判定 judgement: exact decimals at the boundaries, the uncertainty
// budget with the resolution and the repeatability counted once, each zone of
// JJF 1094's rule, and the texts that say why a quantity cannot be judged.
#include "core/conformity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/decimal_magnitude.h"

using namespace tessaril;

namespace {

using Boxes = std::vector<std::string>;

// Takes a double as its shown decimal, so that 0.1, 0.2 and 0.3 add exactly, as the first test
// shows.
DecimalMagnitude figure(double value) { return DecimalMagnitude::shownFigure(value); }

// The judgement's inputs from each page's boxes; missing boxes are blank.
struct Pages {
    Boxes indicationError;  // C1, C2, C3, standard value, R
    Boxes repeatability;    // C1 to C6
    Boxes drift;            // Z0, Zi, S0, Si, R
    Boxes own;              // MPEV, U_s, k, δ, S_r limit, ΔZ limit, ΔS limit

    // Starts from one blank box for every judgement input. Each page's boxes are then copied from
    // that page's offset onward, and the boxes a page leaves out stay blank.
    Boxes inputs() const {
        Boxes all(boxCounts(Calculation::Conformity).inputs);
        const auto place = [&all](const Boxes& boxes, std::size_t first) {
            std::copy(boxes.begin(), boxes.end(), all.begin() + std::ptrdiff_t(first));
        };
        place(indicationError, conformity_input::kIndicationError);
        place(repeatability, conformity_input::kRepeatability);
        place(drift, conformity_input::kDrift);
        place(own, conformity_input::kOwn);
        return all;
    }
};

// Results are indexed by the enum's value; at() throws if the box lies past the end of results.
std::string shown(const ConformityJudgement& judgement, ConformityResult box) {
    return judgement.results.at(static_cast<std::size_t>(box));
}

// Mean 50.2333 against 50.0 over R = 150 gives ΔC = 0.1556 %, shown as 0.16. The sample deviation
// 0.15275 divided by √3 and taken over R gives u_A = 0.0588.
const Boxes kThermometer{"50.2", "50.4", "50.1", "50.0", "150"};

}  // namespace

TEST(DecimalMagnitude, SumsAndComparesDecimalsExactly) {
    // In doubles 0.1 + 0.2 > 0.3 and 3 × 0.2 > 0.6.
    EXPECT_EQ(figure(0.1) + figure(0.2), figure(0.3));
    EXPECT_EQ(figure(0.2).times(3), figure(0.6));
    // A term as small as 1e-300 still makes the sum strictly larger, so no digit is lost to the
    // scale of 0.3.
    EXPECT_LT(figure(0.3), figure(0.3) + figure(1e-300));
    EXPECT_GT(figure(1e300), figure(999) + figure(1));
    EXPECT_EQ(figure(0.16) + figure(0.36), figure(0.52));
    EXPECT_EQ(figure(99.99) + figure(0.01), figure(100));
    EXPECT_TRUE(figure(0.0).isZero());
    EXPECT_LT(figure(0.0), figure(4.9e-324));
}

TEST(DecimalMagnitude, RoundsAsReported) {
    struct Case {
        double value;
        int digits;
        const char* halfEven;
        const char* up;
    };
    // digits counts significant digits, and text pads with zeros, as in 5.00. 0.01925 is a half,
    // so half-even keeps 2 while roundedUp gives 3. 0.995 carries into 1.0. Exponent texts have
    // three digits.
    const Case cases[] = {
        {0.2000000000000000111, 2, "0.20", "0.20"},  // 2 × 0.1 stays 0.20
        {0.35347, 2, "0.35", "0.36"},
        {0.058794, 3, "0.0588", "0.0588"},
        {0.01925, 3, "0.0192", "0.0193"},  // a half: to the even digit
        {0.01935, 3, "0.0194", "0.0194"},
        {0.019250001, 3, "0.0193", "0.0193"},
        {0.995, 2, "1.0", "1.0"},
        {9.96, 2, "10", "10"},
        {123456, 2, "120000", "130000"},
        {1.5e-9, 2, "1.5e-009", "1.5e-009"},
        {3.14159e20, 3, "3.14e+020", "3.15e+020"},
        {5, 3, "5.00", "5.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(figure(c.value).roundedHalfEven(c.digits).text(c.digits), c.halfEven);
        EXPECT_EQ(figure(c.value).roundedUp(c.digits).text(c.digits), c.up);
    }
}

// With k blank, U_s 0.5 gives 0.5/2/150 × 100 = 0.167, the same as with k = 2. δ 0.1 gives 0.0192,
// below u_A, so it is left out. Then u_c = √(0.0588² + 0.1667²) = 0.177. Expanded is 2 × 0.1767 =
// 0.353, rounded up to 0.36. Against MPEV 1.0, 0.16 ≤ 1.0 − 0.36 passes. Zones are used because
// 0.36 > 1.0/3.
TEST(Conformity, WorkedExampleBudgetAndVerdicts) {
    Pages pages{kThermometer, {}, {}, {"1.0", "0.5", "", "0.1"}};
    ConformityJudgement judgement = judgeConformity(pages.inputs());
    using enum ConformityResult;
    EXPECT_EQ(shown(judgement, IndicationError), "0.16");
    EXPECT_EQ(shown(judgement, TypeAComponent), "0.0588");
    EXPECT_EQ(shown(judgement, StandardComponent), "0.167");
    EXPECT_EQ(shown(judgement, ResolutionComponent), "0.0192");
    EXPECT_EQ(shown(judgement, Combined), "0.177");  // the resolution left out
    EXPECT_EQ(shown(judgement, Expanded), "0.36");
    EXPECT_EQ(shown(judgement, IndicationErrorVerdict), "合格");
    EXPECT_NE(judgement.rule.find("分区判定"), std::string::npos) << judgement.rule;
    EXPECT_NE(judgement.note.find("分辨力分量未计入"), std::string::npos) << judgement.note;
    EXPECT_TRUE(judgement.marks.shown);
    EXPECT_TRUE(judgement.marks.zones);
    EXPECT_DOUBLE_EQ(judgement.marks.expanded, 0.36);

    // Against MPEV 0.5, 0.5 − 0.36 = 0.14 < 0.16 ≤ 0.86, so the verdict is 待定.
    pages.own[0] = "0.5";
    judgement = judgeConformity(pages.inputs());
    EXPECT_EQ(shown(judgement, IndicationErrorVerdict), "待定");
}

TEST(Conformity, LargerResolutionReplacesTheRepeatability) {
    // δ = 1: δ/(2√3)/150 × 100 = 0.19245 > u_A = 0.0588, so u_c =
    // √(0.19245² + 0.16667²) = 0.25459; counting u_A too would give 0.261.
    const Pages pages{kThermometer, {}, {}, {"1.0", "0.5", "2", "1"}};
    const ConformityJudgement judgement = judgeConformity(pages.inputs());
    using enum ConformityResult;
    EXPECT_EQ(shown(judgement, TypeAComponent), "0.0588");
    EXPECT_EQ(shown(judgement, ResolutionComponent), "0.192");
    EXPECT_EQ(shown(judgement, Combined), "0.255");
    // 2 × 0.25459 = 0.509, rounded up to two significant digits, gives 0.51.
    EXPECT_EQ(shown(judgement, Expanded), "0.51");
    EXPECT_NE(judgement.note.find("A 类分量未计入"), std::string::npos) << judgement.note;
}

// One reading, R = 100 and U_s = 0.2 with k = 2: no type A, u_c = 0.1 and
// U95 = 0.20 exactly, so ΔC, MPEV and U95 are plain decimals.
TEST(Conformity, IndicationErrorZones) {
    struct Case {
        const char* reading;
        const char* mpev;
        const char* error;
        const char* verdict;
        bool zones;
    };
    const Case cases[] = {
        {"100.1", "0.3", "0.10", "合格", true},  // |ΔC| = MPEV − U95 exactly
        {"100.11", "0.3", "0.11", "待定", true},
        {"100.49", "0.3", "0.49", "待定", true},
        {"100.5", "0.3", "0.50", "不合格", true},  // |ΔC| = MPEV + U95 exactly
        {"99.5", "0.3", "-0.50", "不合格", true},  // judged by its magnitude
        {"99.89", "0.3", "-0.11", "待定", true},
        {"100.1", "0.1", "0.10", "待定", true},   // MPEV − U95 < 0: no 合格 zone
        {"100.6", "0.6", "0.60", "合格", false},  // U95 = MPEV/3 exactly: on the MPEV
        {"100.61", "0.6", "0.61", "不合格", false},
        {"99.4", "0.6", "-0.60", "合格", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reading) + " against ±" + c.mpev);
        // C2 and C3 are blank, so there is one reading and no type A. δ is blank, so no resolution
        // term enters. With U_s 0.2, k 2 and R 100, u_c = 0.1.
        const Pages pages{{c.reading, "", "", "100", "100"}, {}, {}, {c.mpev, "0.2", "2"}};
        const ConformityJudgement judgement = judgeConformity(pages.inputs());
        EXPECT_EQ(shown(judgement, ConformityResult::Expanded), "0.20");
        EXPECT_EQ(shown(judgement, ConformityResult::IndicationError), c.error);
        EXPECT_EQ(shown(judgement, ConformityResult::IndicationErrorVerdict), c.verdict);
        // Zones apply only when U95 > MPEV/3. At 0.20 = 0.6/3 the error is judged against the MPEV
        // alone, so ±0.60 passes and 0.61 fails.
        EXPECT_EQ(judgement.marks.zones, c.zones);
        EXPECT_NE(judgement.rule.find(c.zones ? "分区判定" : "按 MPEV 判定"), std::string::npos);
        EXPECT_NE(judgement.note.find("无 A 类分量"), std::string::npos);
    }
}

TEST(Conformity, SaysWhyTheIndicationErrorCannotBeJudged) {
    struct Case {
        const char* what;
        Boxes indicationError;
        Boxes own;
        const char* verdict;
    };
    // Each bad input has its own reason text; 1e999 overflows the double. A blank MPEV gives no
    // verdict text at all. In every case marks.shown stays false.
    const Case cases[] = {
        {"no range", {"50.2", "50.4", "50.1", "50.0", ""}, {"1.0", "0.5"}, "无法判定：无量程R"},
        {"negative range", {"50.2", "", "", "50.0", "-150"}, {"1.0", "0.5"}, "无法判定：量程R<0"},
        {"no readings", {"", "", "", "50.0", "150"}, {"1.0", "0.5"}, "无法判定：无读数"},
        {"MPEV of 0", kThermometer, {"0", "0.5"}, "无法判定：MPEV≤0"},
        {"negative MPEV", kThermometer, {"-1", "0.5"}, "无法判定：MPEV≤0"},
        {"no U_s", kThermometer, {"1.0"}, "无法判定：未填U_s"},
        {"negative U_s", kThermometer, {"1.0", "-0.5"}, "无法判定：U_s<0"},
        {"k of 0", kThermometer, {"1.0", "0.5", "0"}, "无法判定：k≤0"},
        {"negative δ", kThermometer, {"1.0", "0.5", "2", "-0.1"}, "无法判定：δ<0"},
        {"MPEV past the doubles", kThermometer, {"1e999", "0.5"}, "无法判定：数值超限"},
        {"no MPEV: not judged", kThermometer, {"", "0.5"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Pages pages{c.indicationError, {}, {}, c.own};
        const ConformityJudgement judgement = judgeConformity(pages.inputs());
        EXPECT_EQ(shown(judgement, ConformityResult::IndicationErrorVerdict), c.verdict);
        EXPECT_FALSE(judgement.marks.shown);
    }
}

TEST(Conformity, RepeatabilityAndDriftsAgainstTheirLimits) {
    struct Case {
        const char* what;
        Boxes repeatability;
        Boxes drift;
        Boxes limits;  // S_r, ΔZ, ΔS
        Boxes verdicts;
    };
    // Deviations 0, ±0.1 and ±0.2 give s = √(0.1/5) = 0.1414, which over the mean of 10 is 1.41 %.
    // It passes against the limit 1.41, so the rounded figure is what gets compared.
    const Boxes kSix{"10.0", "10.1", "9.9", "10.0", "10.2", "9.8"};  // S_r 1.41
    // ΔZ = (1.1 − 0.4)/300 × 100 = 0.23. ΔS = ((202.6 − 1.1) − (200.3 − 0.4))/300 × 100 = 0.53.
    const Boxes kAnalyser{"0.4", "1.1", "200.3", "202.6", "300"};    // ΔZ 0.23, ΔS 0.53
    const Case cases[] = {
        {"on the limits", kSix, kAnalyser, {"1.41", "0.23", "0.53"}, {"合格", "合格", "合格"}},
        {"over the limits", kSix, kAnalyser, {"1.4", "0.2", "0.5"}, {"不合格", "不合格", "不合格"}},
        {"blank limits", kSix, kAnalyser, {}, {"", "", ""}},
        {"negative mean",
         {"-10.0", "-10.1", "-9.9", "-10.0", "-10.2", "-9.8"},
         {},
         {"1.5"},
         {"合格", "", ""}},
        {"one reading, no range",
         {"7"},
         {"0.4", "1.1", "200.3", "202.6", ""},
         {"1", "1", "1"},
         {"无法判定：读数不足", "无法判定：无量程R", "无法判定：无量程R"}},
        {"limits of 0",
         kSix,
         kAnalyser,
         {"0", "-1", "0"},
         {"无法判定：限值≤0", "无法判定：限值≤0", "无法判定：限值≤0"}},
        {"zero mean", {"-5", "5"}, {}, {"1"}, {"无法判定：结果为1.#INF", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Three blanks, the limits, then one more blank at the front. This fills MPEV, U_s, k and
        // δ with blanks so the limits land in the S_r, ΔZ and ΔS boxes, and the blank MPEV leaves
        // the indication error unjudged.
        Boxes own(3);
        own.insert(own.end(), c.limits.begin(), c.limits.end());
        own.insert(own.begin(), "");
        const Pages pages{{}, c.repeatability, c.drift, own};
        const ConformityJudgement judgement = judgeConformity(pages.inputs());
        using enum ConformityResult;
        EXPECT_EQ(shown(judgement, RepeatabilityVerdict), c.verdicts[0]);
        EXPECT_EQ(shown(judgement, ZeroDriftVerdict), c.verdicts[1]);
        EXPECT_EQ(shown(judgement, SpanDriftVerdict), c.verdicts[2]);
    }
}
