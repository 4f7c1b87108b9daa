// An uncertainty budget as a certificate's annex states it (JJF 1059.1-2012,
// which follows the GUM): one row per input quantity, each with its standard
// uncertainty u(xᵢ), sensitivity coefficient cᵢ and degrees of freedom νᵢ;
// combined as uncorrelated, with the effective degrees of freedom by
// Welch–Satterthwaite and the expanded uncertainty for k = 2 and for 95 %.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculation.h"

namespace tessaril {

namespace budget {

inline constexpr std::size_t kRows = 20;

// The input cells of a row, in the order a pasted row fills them.
enum Column : std::size_t {
    Name,         // 分量: any text
    Type,         // 类型: A or B
    Value,        // 值: A the standard deviation s; B the half-width a or a certificate's U
    Divisor,      // 除数或次数: A the count n; B k, or 均匀, 三角, 反正弦
    Sensitivity,  // 灵敏系数 cᵢ; blank reads 1
    Degrees,      // 自由度 νᵢ, B only; blank reads ∞
    kColumns,
};

// The computed cells of a row.
enum Computed : std::size_t {
    Uncertainty,   // u(xᵢ)
    Contribution,  // |cᵢ|·u(xᵢ)
    RowDegrees,    // νᵢ
    kComputedColumns,
};

// The input boxes: the result y, then each row's cells row by row.
inline constexpr std::size_t kResultInput = 0;
inline constexpr std::size_t kFirstCell = 1;
constexpr std::size_t cellInput(std::size_t row, Column column) {
    return kFirstCell + row * kColumns + column;
}

// The result boxes: the budget's figures, then each row's computed cells.
enum Result : std::size_t {
    Combined,          // u_c, three significant digits
    EffectiveDegrees,  // ν_eff, an integer or ∞
    Expanded,          // U = 2·u_c, two significant digits rounded up
    CoverageFactor95,  // k95 = t95(ν_eff), two decimals
    Expanded95,        // U95 = k95·u_c, as U
    Largest,           // the name of the largest |cᵢ|·u(xᵢ)
    Statement,         // "y = … ± U (k=2)", when y is given
    kResults,
};
constexpr std::size_t computedResult(std::size_t row, Computed column) {
    return kResults + row * kComputedColumns + column;
}

}  // namespace budget

static_assert(budget::cellInput(budget::kRows, budget::Name) ==
              boxCounts(Calculation::Budget).inputs);
static_assert(budget::computedResult(budget::kRows, budget::Uncertainty) ==
              boxCounts(Calculation::Budget).results);

struct BudgetEvaluation {
    // Each result box's text, in box order; all blank when fault is given.
    std::vector<std::string> results;
    // Why nothing could be computed: "第 3 行：除数“2,0”不是数".
    std::string fault;
    // The rules applied, one short line each.
    std::vector<std::string> rules;
};

// inputs: one text per input box, in the order above; boxes past its end
// read as blank. A row counts when any of its input cells holds a text.
BudgetEvaluation evaluateBudget(std::span<const std::string> inputs);

// Whether a cell's text is one the column takes: a range pasted into the
// table is refused whole when a cell is not. Blank is taken everywhere.
bool budgetCellTakes(budget::Column column, std::string_view text);

// The text a Type A row's cells take from readings: s with n − 1 to 13
// significant digits, and n. Nothing below two readings.
struct TypeAFromReadings {
    std::string standardDeviation;
    std::string count;
};
std::optional<TypeAFromReadings> typeAFromReadings(std::span<const std::string> readings);

}  // namespace tessaril
