// The 不确定度评定 budget: each distribution's divisor, the sensitivity
// coefficient, Welch–Satterthwaite truncated and guarded at an exact integer,
// U and U95 rounded up on exact decimal steps, the t table against the
// published one, y rounded to U's last place, and a bad cell named by its row.
#include "core/budget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/decimal_magnitude.h"
#include "core/student_t.h"

using namespace tessaril;
using namespace tessaril::budget;

namespace {

using Boxes = std::vector<std::string>;

// One row's input cells, in column order; missing cells are blank.
using Cells = std::vector<std::string>;

Boxes inputs(const std::vector<Cells>& rows, const std::string& result = "") {
    Boxes all(boxCounts(Calculation::Budget).inputs);
    all[kResultInput] = result;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            all[cellInput(row, static_cast<Column>(column))] = rows[row][column];
        }
    }
    return all;
}

// u_c, ν_eff, U, k95, U95.
struct Figures {
    std::string combined, degrees, expanded, factor, expanded95;
};

void expectFigures(const BudgetEvaluation& budget, const Figures& expected) {
    EXPECT_EQ(budget.fault, "");
    EXPECT_EQ(budget.results[Combined], expected.combined);
    EXPECT_EQ(budget.results[EffectiveDegrees], expected.degrees);
    EXPECT_EQ(budget.results[Expanded], expected.expanded);
    EXPECT_EQ(budget.results[CoverageFactor95], expected.factor);
    EXPECT_EQ(budget.results[Expanded95], expected.expanded95);
}

std::string computed(const BudgetEvaluation& budget, std::size_t row, Computed column) {
    return budget.results[computedResult(row, column)];
}

}  // namespace

// Each figure here is worked by hand in docs/uncertainty-budget.md or
// docs/validation-cases.md §8.
TEST(Budget, WholeBudgetsComeOutAsWorkedByHand) {
    struct Case {
        const char* what;
        std::vector<Cells> rows;
        Figures expected;
    };
    const Case cases[] = {
        // u_c² = 0.0379473² + 0.05² + 0.0288675² = 0.00477333; ν_eff =
        // 0.00477333² / (0.00144²/9) = 98.9, truncated: 98, not 99. U =
        // 0.138179 and U95 = 1.98 × 0.0690893 = 0.136797, both up to 0.14,
        // not down to 0.13.
        {"A and B, finite ν",
         {{"重复性", "A", "0.12", "10"},
          {"标准器", "B", "0.10", "2"},
          {"分辨力", "B", "0.05", "均匀"}},
         {"0.0691", "98", "0.14", "1.98", "0.14"}},
        // u_c = √(0.04² + 0.03²) = 0.05 exactly: U = 0.10, not 0.11.
        {"u_c on a decimal step",
         {{"", "B", "0.08", "2"}, {"", "B", "0.06", "2"}},
         {"0.0500", "∞", "0.10", "1.96", "0.098"}},
        // u = 0.6/√6 = 0.244949 and 0.2/√2 = 0.141421; a forgotten c = −2
        // would leave 0.0300 instead of 0.0600.
        {"triangular, arcsine, negative c",
         {{"", "B", "0.6", "三角"}, {"", "B", "0.2", "反正弦"}, {"", "B", "0.03", "1", "-2"}},
         {"0.289", "∞", "0.58", "1.96", "0.57"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectFigures(evaluateBudget(inputs(c.rows)), c.expected);
    }
}

TEST(Budget, WritesEachRuleItApplied) {
    const BudgetEvaluation finite = evaluateBudget(inputs(
        {{"", "A", "0.12", "10"}, {"", "B", "0.10", "2", "", "8"}, {"", "B", "0.05", "均匀"}},
        "10.03"));
    EXPECT_EQ(finite.rules,
              (Boxes{"A 类 u = s/√n，ν = n − 1", "B 类 u = a/k，均匀 √3；ν 空白为 ∞",
                     "uc = √Σ(ci·ui)²，ci 空白为 1，不计相关", "ν eff 按 W–S 公式，舍去小数",
                     "U = 2uc，U95 = t95·uc，只进不舍", "y 按 GB/T 8170 修约至 U 的末位"}));
    const BudgetEvaluation infinite =
        evaluateBudget(inputs({{"", "B", "0.6", "三角", "", ""}, {"", "B", "0.2", "反正弦"}}));
    EXPECT_EQ(infinite.rules,
              (Boxes{"B 类 u = a/k，三角 √6，反正弦 √2；ν 空白为 ∞",
                     "uc = √Σ(ci·ui)²，ci 空白为 1，不计相关", "νi 均为 ∞：ν eff = ∞，t95 = 1.96",
                     "U = 2uc，U95 = t95·uc，只进不舍"}));
}

TEST(Budget, EachRowShowsItsOwnUncertaintyContributionAndDegrees) {
    const BudgetEvaluation budget = evaluateBudget(inputs({
        {"重复性", "A", "0.12", "10"},
        {},  // a blank row is skipped, and keeps its cells blank
        {"分辨力", "B", "0.1", "均匀", "0.5", "12.5"},
        {"", "B", "0.6", "三角"},
        {"", "B", "0.2", "反正弦", "-3"},
    }));
    ASSERT_EQ(budget.fault, "");
    struct Expected {
        std::size_t row;
        const char* uncertainty;
        const char* contribution;
        const char* degrees;
    };
    for (const Expected& e :
         {Expected{0, "0.0379", "0.0379", "9"}, Expected{1, "", "", ""},
          Expected{2, "0.0577", "0.0289", "12.5"}, Expected{3, "0.245", "0.245", "∞"},
          Expected{4, "0.141", "0.424", "∞"}}) {
        SCOPED_TRACE(e.row);
        EXPECT_EQ(computed(budget, e.row, Uncertainty), e.uncertainty);
        EXPECT_EQ(computed(budget, e.row, Contribution), e.contribution);
        EXPECT_EQ(computed(budget, e.row, RowDegrees), e.degrees);
    }
    EXPECT_EQ(budget.results[Largest], "第 5 行");
}

// u = 0.02 (ν = 10) and 0.01 (ν = 15): ν_eff = 0.0005² / (0.02⁴/10 + 0.01⁴/15)
// = 2.5e-7 / (5/3 × 1e-8) = 15 exactly. In doubles, as a spreadsheet works
// it, the quotient comes out a unit in the last place below 15.
TEST(Budget, EffectiveDegreesExactlyAnIntegerAreNotTruncatedBelowIt) {
    const double a = 0.02;
    const double b = 0.01;
    const double squares = a * a + b * b;
    const double binary = squares * squares / (a * a * a * a / 10 + b * b * b * b / 15);
    ASSERT_EQ(std::floor(binary), 14) << "the boundary this test is about";

    const BudgetEvaluation budget = evaluateBudget(
        inputs({{"", "B", "0.02", "1", "", "10"}, {"", "B", "0.01", "1", "", "15"}}));
    // t95(15) = 2.13; t95(14) would be 2.14.
    expectFigures(budget, {"0.0224", "15", "0.045", "2.13", "0.048"});
}

TEST(Budget, ResultIsStatedToTheLastPlaceOfU) {
    const std::vector<Cells> rows{{"", "B", "0.08", "2"}, {"", "B", "0.06", "2"}};  // U = 0.10
    struct Case {
        const char* typed;
        const char* statement;
    };
    for (const Case& c :
         {Case{"10.025", "y = 10.02 ± 0.10 (k=2)"},  // half: to even
          Case{"10.035", "y = 10.04 ± 0.10 (k=2)"}, Case{"10.0251", "y = 10.03 ± 0.10 (k=2)"},
          Case{"-0.004", "y = 0.00 ± 0.10 (k=2)"}, Case{"-7", "y = -7.00 ± 0.10 (k=2)"},
          Case{"", ""}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(evaluateBudget(inputs(rows, c.typed)).results[Statement], c.statement);
    }
    // U of two digits before the point: y to the units.
    EXPECT_EQ(evaluateBudget(inputs({{"", "B", "27", "2"}}, "1234.5")).results[Statement],
              "y = 1234 ± 27 (k=2)");
}

TEST(Budget, ABadCellComputesNothingAndNamesItsRow) {
    const Cells good{"标准器", "B", "0.10", "2"};
    struct Case {
        Cells bad;
        const char* fault;
    };
    const Case cases[] = {
        {{"", "B", "0.1", "2,0"}, "第 3 行：除数“2,0”不是数"},
        {{"", "B", "0.1", "正态"}, "第 3 行：除数“正态”不是数"},
        {{"", "B", "0.1", "0"}, "第 3 行：除数“0”应大于 0"},
        {{"", "C", "0.1", "2"}, "第 3 行：类型“C”不是 A 或 B"},
        {{"温度"}, "第 3 行：未填类型（A 或 B）"},
        {{"", "B", "", "2"}, "第 3 行：未填值"},
        {{"", "B", "-0.1", "2"}, "第 3 行：值“-0.1”为负"},
        {{"", "B", "0.1", "2", "x"}, "第 3 行：灵敏系数“x”不是数"},
        {{"", "B", "0.1", "2", "", "0.5"}, "第 3 行：自由度“0.5”应不小于 1"},
        {{"", "B", "1e999", "2"}, "第 3 行：值“1e999”超出数值范围"},
        {{"", "A", "0.1", "1"}, "第 3 行：次数“1”应为不小于 2 的整数"},
        {{"", "A", "0.1", "4.5"}, "第 3 行：次数“4.5”应为不小于 2 的整数"},
        {{"", "A", "0.1", "5", "", "4"}, "第 3 行：A 类的自由度为 n − 1，自由度“4”应空白"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const BudgetEvaluation budget = evaluateBudget(inputs({good, good, c.bad}));
        EXPECT_EQ(budget.fault, c.fault);
        EXPECT_EQ(budget.results, Boxes(boxCounts(Calculation::Budget).results));
    }
    EXPECT_EQ(evaluateBudget(inputs({})).fault, "分量表中没有分量");
    EXPECT_EQ(evaluateBudget(inputs({good}, "1,5")).fault, "测量结果“1,5”不是数");
}

// JJF 1059.1-2012 附录 B and GUM Table G.2, to two decimals; ∞ is 1.96.
TEST(StudentT, CoverageFactorsAreThePublishedOnes) {
    struct Case {
        std::uint64_t degrees;
        unsigned hundredths;
    };
    for (const Case& c :
         {Case{1, 1271},  Case{2, 430},   Case{3, 318},  Case{4, 278},  Case{5, 257},
          Case{6, 245},   Case{7, 236},   Case{8, 231},  Case{9, 226},  Case{10, 223},
          Case{15, 213},  Case{16, 212},  Case{19, 209}, Case{20, 209}, Case{25, 206},
          Case{30, 204},  Case{35, 203},  Case{40, 202}, Case{45, 201}, Case{50, 201},
          Case{100, 198}, Case{472, 197}, Case{473, 196}}) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(coverageFactor95Hundredths(c.degrees), c.hundredths);
    }
    EXPECT_EQ(coverageFactor95Hundredths(std::nullopt), 196u);
    EXPECT_EQ(coverageFactor95Hundredths(std::uint64_t{1} << 62), 196u);
}

TEST(Budget, TypeAFromReadingsIsSWithNMinusOneAndTheirCount) {
    // Mean 10.01; squares of the deviations 0.0001 + 0 + 0.0004 + 0.0001 +
    // 0.0004 + 0 = 0.001; s = √(0.001/5) = 0.01414213562373.
    const auto typeA =
        typeAFromReadings(Boxes{"10.02", "10.01", "9.99", "", "10.00", "10.03", "10.01"});
    ASSERT_TRUE(typeA);
    EXPECT_EQ(typeA->standardDeviation, "0.01414213562373");
    EXPECT_EQ(typeA->count, "6");
    EXPECT_FALSE(typeAFromReadings(Boxes{"7", ""}));
}

TEST(Budget, PastedCellsAreTakenOnlyWhereTheirColumnReadsThem) {
    EXPECT_TRUE(budgetCellTakes(Name, "标准器 (证书 2024-117)"));
    EXPECT_TRUE(budgetCellTakes(Type, " b "));
    EXPECT_FALSE(budgetCellTakes(Type, "B类"));
    EXPECT_TRUE(budgetCellTakes(Divisor, "反正弦"));
    EXPECT_TRUE(budgetCellTakes(Divisor, "1.96"));
    EXPECT_FALSE(budgetCellTakes(Divisor, "2,0"));
    EXPECT_FALSE(budgetCellTakes(Value, "0.1 mm"));
    EXPECT_TRUE(budgetCellTakes(Degrees, ""));
}
