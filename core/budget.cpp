/*
 * Reads each non-blank row of the budget table into a component, stopping at the first row that
 * cannot be read and reporting only that row's fault. It then combines the contributions into u_c,
 * takes ν_eff by Welch–Satterthwaite truncated to an integer, looks up the 95 % factor in
 * hundredths, and forms U and U95 from u_c as shown. The budget's figures go into the first result
 * boxes. Each counted row's computed cells go to that row's own result boxes, followed by the
 * statement when y is given and the list of rules used. budgetCellTakes screens pasted cells
 * column by column, and typeAFromReadings turns raw readings into a Type A row's s and n.
 */
#include "core/budget.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include "core/decimal_magnitude.h"
#include "core/extended_precision.h"
#include "core/formulas.h"
#include "core/input_texts.h"
#include "core/numbers.h"
#include "core/reading.h"
#include "core/sheet_cells.h"
#include "core/student_t.h"
#include "core/uncertainty_budget.h"

namespace tessaril {

namespace {

using namespace budget;

// Components and u_c to three significant digits, halves to even (GB/T 8170);
// U and U95 to two, always up, so that neither is stated below its value.
constexpr int kComponentDigits = 3;
constexpr int kExpandedDigits = 2;

// The distributions a half-width a is divided by the square root of.
struct Distribution {
    std::string_view name;
    // The square of the divisor, so that the table can stay constexpr; squareRoot is applied where
    // a row uses it.
    double divisorSquared;
    std::string_view rule;
};
// Looked up by the exact trimmed text of the Divisor cell, e.g. a = 0.3 with 均匀 gives u = 0.3/√3 ≈
// 0.1732.
constexpr Distribution kDistributions[] = {
    {"均匀", 3, "均匀 √3"},
    {"三角", 6, "三角 √6"},
    {"反正弦", 2, "反正弦 √2"},
};

// Nothing means the Divisor cell is not a distribution's name and must be read as a number k
// instead.
const Distribution* distributionNamed(std::string_view text) {
    const auto* found = std::ranges::find(kDistributions, text, &Distribution::name);
    return found == std::end(kDistributions) ? nullptr : found;
}

// What a row enters the budget with.
struct Component {
    std::string name;  // as typed, or "第 n 行" when blank
    double uncertainty;
    // Only the magnitude of cᵢ enters, so a negative sensitivity contributes the same as a
    // positive one.
    double contribution;               // |cᵢ|·u(xᵢ)
    // Type A always gets n − 1; Type B has a value only when νᵢ was typed.
    std::optional<double> degrees;     // nothing: ∞
    // Null for Type A rows and for Type B rows whose divisor is a number.
    const Distribution* distribution;  // B with a distribution's name
    bool typeA;
    // Read by rulesFor to tell whether any Type B row left νᵢ blank.
    bool degreesGiven;  // B with νᵢ typed
};

// Rows are counted from 0 inside the code and shown from 1, so row 0 becomes "第 1 行".
std::string rowName(std::size_t row) { return "第 " + std::to_string(row + 1) + " 行"; }

std::string quoted(std::string_view what, std::string_view text) {
    return std::string(what) + "“" + std::string(text) + "”";
}

std::string componentText(double value) {
    return DecimalMagnitude::shownFigure(value)
        .roundedHalfEven(kComponentDigits)
        .text(kComponentDigits);
}

// Each single division or product is done in Extended and brought back to double only once.
double rounded(Extended value) { return static_cast<double>(value); }

// Only the single letters A, a, B and b are taken; surrounding spaces are already trimmed by
// cell().
bool isTypeA(std::string_view type) { return type == "A" || type == "a"; }
bool isTypeB(std::string_view type) { return type == "B" || type == "b"; }

bool readsAsNumber(std::string_view cell) { return readsAsNumberInFull(cell); }

// One row's cells read, or why they cannot be.
class RowReader {
public:
    // Holds a reference to the texts, so it must not outlive them; evaluateBudget uses each reader
    // only within one loop pass.
    RowReader(const InputTexts& in, std::size_t row) : in_(in), row_(row) {}

    // A row whose cells hold only spaces trims to empty and is skipped as blank.
    bool blank() const {
        for (std::size_t column = 0; column < kColumns; ++column) {
            if (!cell(static_cast<Column>(column)).empty()) return false;
        }
        return true;
    }

    // The order of checks decides which fault is reported: type first, then value, sensitivity,
    // count or divisor, and νᵢ last.
    std::variant<Component, std::string> read() const {
        const std::string_view type = cell(Type);
        if (type.empty()) return fault("未填类型（A 或 B）");
        if (!isTypeA(type) && !isTypeB(type)) return fault(quoted("类型", type) + "不是 A 或 B");
        const bool typeA = isTypeA(type);

        const auto value = number(Value, "值", typeA ? "未填标准偏差 s" : "未填值");
        if (auto* why = std::get_if<std::string>(&value)) return *why;
        const double magnitude = std::get<double>(value);
        // Zero is accepted; it gives a zero contribution, which welchSatterthwaite skips.
        if (magnitude < 0) return fault(quoted("值", cell(Value)) + "为负");

        double sensitivity = 1;
        // A blank sensitivity keeps 1, so the empty blank message passed below is never shown.
        if (!cell(Sensitivity).empty()) {
            const auto typed = number(Sensitivity, "灵敏系数", "");
            if (auto* why = std::get_if<std::string>(&typed)) return *why;
            sensitivity = std::get<double>(typed);
        }

        Component component{std::string(cell(Name)), 0, 0, std::nullopt, nullptr, typeA, false};
        if (component.name.empty()) component.name = rowName(row_);
        if (typeA) {
            const auto count = number(Divisor, "次数", "未填次数 n");
            if (auto* why = std::get_if<std::string>(&count)) return *why;
            const double n = std::get<double>(count);
            // Rejects counts below 2 and fractions such as 2.5, since ν = n − 1 must be a whole
            // number of at least 1.
            if (!(n >= 2) || n != std::floor(n)) {
                return fault(quoted("次数", cell(Divisor)) + "应为不小于 2 的整数");
            }
            // A Type A row's degrees come from n, so a typed νᵢ is refused rather than silently
            // ignored.
            if (!cell(Degrees).empty()) {
                return fault("A 类的自由度为 n − 1，" + quoted("自由度", cell(Degrees)) + "应空白");
            }
            // For example s = 0.12 and n = 4 give u = 0.06 and ν = 3.
            component.uncertainty = rounded(Extended{magnitude} / squareRoot(n));
            component.degrees = n - 1;
        } else {
            // The name is tried first, so 均匀, 三角 and 反正弦 never reach the number check.
            component.distribution = distributionNamed(cell(Divisor));
            double divisor = 0;
            if (component.distribution != nullptr) {
                divisor = squareRoot(component.distribution->divisorSquared);
            } else {
                const auto typed = number(Divisor, "除数", "未填除数（k 或 均匀、三角、反正弦）");
                if (auto* why = std::get_if<std::string>(&typed)) return *why;
                divisor = std::get<double>(typed);
                if (!(divisor > 0)) return fault(quoted("除数", cell(Divisor)) + "应大于 0");
            }
            if (!cell(Degrees).empty()) {
                const auto typed = number(Degrees, "自由度", "");
                if (auto* why = std::get_if<std::string>(&typed)) return *why;
                // Fractional degrees such as 1.5 are accepted; only values below 1 are refused.
                if (!(std::get<double>(typed) >= 1)) {
                    return fault(quoted("自由度", cell(Degrees)) + "应不小于 1");
                }
                component.degrees = std::get<double>(typed);
                component.degreesGiven = true;
            }
            component.uncertainty = rounded(Extended{magnitude} / divisor);
        }
        // Finite inputs can still overflow here, e.g. 1e200 times 1e200, which the next line
        // catches.
        component.contribution =
            rounded(Extended{std::fabs(sensitivity)} * Extended{component.uncertainty});
        if (!std::isfinite(component.contribution)) return fault("|c|·u 超出数值范围");
        return component;
    }

private:
    std::string_view cell(Column column) const {
        return trimCellSpaces(in_.text(cellInput(row_, column)));
    }

    // Every fault message carries the row's name, as in "第 3 行：…".
    std::string fault(std::string_view why) const {
        return rowName(row_) + "：" + std::string(why);
    }

    // The cell's number, or why it has none: blank, not a number in full, or
    // beyond the doubles.
    std::variant<double, std::string> number(Column column, std::string_view what,
                                             std::string_view blank) const {
        // Checks run in order: blank, then not fully a number, then outside the range of doubles.
        const std::string_view text = cell(column);
        if (text.empty()) return fault(blank);
        if (!readsAsNumber(text)) return fault(quoted(what, text) + "不是数");
        const double value = textToNumber(text);
        if (!std::isfinite(value)) return fault(quoted(what, text) + "超出数值范围");
        return value;
    }

    const InputTexts& in_;
    std::size_t row_;
};

std::string degreesText(std::optional<double> degrees) {
    return degrees ? numberToText(*degrees) : std::string("∞");
}

// Formats hundredths with two decimals, e.g. 196 gives "1.96" and 205 gives "2.05".
std::string hundredthsText(unsigned hundredths) {
    const std::string cents = std::to_string(hundredths % 100);
    return std::to_string(hundredths / 100) + "." + (cents.size() < 2 ? "0" : "") + cents;
}

// ν_eff = u_c⁴ / Σ((cᵢu(xᵢ))⁴/νᵢ) over the finite νᵢ (GUM G.4.1), formed
// as 1 / Σ((cᵢu(xᵢ)/u_c)⁴/νᵢ) so that no fourth power leaves the doubles;
// nothing when every counted νᵢ is ∞.
std::optional<double> welchSatterthwaite(std::span<const Component> components, double combined) {
    Extended sum = 0;
    for (const Component& component : components) {
        // Rows with νᵢ = ∞ or zero contribution add nothing. When every row is skipped, no share
        // is formed and the result is ∞.
        if (!component.degrees || component.contribution == 0) continue;
        const Extended share = Extended{component.contribution} / combined;
        // Example: contributions 0.03 and 0.04 with u_c = 0.05 and ν of 3 and 9 give a sum of
        // 0.1296/3 + 0.4096/9 ≈ 0.08871, so ν_eff ≈ 11.27.
        sum += share * share * share * share / *component.degrees;
    }
    if (sum == 0) return std::nullopt;
    return rounded(1 / sum);
}

// Truncated to the next lower integer (GUM G.4.1), from the 13 significant
// digits the value is shown with: a ν_eff that is an integer exactly may come
// out of the binary computation a few units in the last place below it, and
// would otherwise lose one.
double truncatedDegrees(double effective) {
    // For example, 7.99999999999999 shows as 8 at 13 significant digits and truncates to 8, not 7.
    return std::floor(textToNumber(numberToText(effective)));
}

// t95 is 1.96 long before this; past it the count need not be held exactly.
std::uint64_t degreesForTable(double truncated) {
    constexpr double kLargest = 1e18;
    // The cap keeps the conversion within the range of std::uint64_t.
    return static_cast<std::uint64_t>(std::min(truncated, kLargest));
}

// One short line per rule applied, with what this budget used of it.
std::vector<std::string> rulesFor(std::span<const Component> components,
                                  std::optional<double> degrees, bool statement) {
    std::vector<std::string> rules;
    const auto any = [&](auto test) { return std::ranges::any_of(components, test); };
    // Each rule appears at most once, however many rows use it. Distribution rules follow the
    // table's order and appear only for distributions actually used.
    if (any([](const Component& c) { return c.typeA; })) {
        rules.emplace_back("A 类 u = s/√n，ν = n − 1");
    }
    if (any([](const Component& c) { return !c.typeA; })) {
        std::string typeB = "B 类 u = a/k";
        for (const Distribution& distribution : kDistributions) {
            if (any([&](const Component& c) { return c.distribution == &distribution; })) {
                typeB += "，" + std::string(distribution.rule);
            }
        }
        if (any([](const Component& c) { return !c.typeA && !c.degreesGiven; })) {
            typeB += "；ν 空白为 ∞";
        }
        rules.push_back(typeB);
    }
    rules.emplace_back("uc = √Σ(ci·ui)²，ci 空白为 1，不计相关");
    rules.emplace_back(degrees ? "ν eff 按 W–S 公式，舍去小数"
                               : "νi 均为 ∞：ν eff = ∞，t95 = 1.96");
    rules.emplace_back("U = 2uc，U95 = t95·uc，只进不舍");
    // Listed only when the statement was actually produced.
    if (statement) rules.emplace_back("y 按 GB/T 8170 修约至 U 的末位");
    return rules;
}

// "y = 10.03 ± 0.14 (k=2)": y to U's last place, halves to even.
std::string statementOf(double result, const DecimalMagnitude& expanded) {
    // The place of U's second significant digit, e.g. hundredths for U = 0.14, so y = 10.0349 is
    // stated as 10.03.
    const int place = expanded.leadingPlace() - (kExpandedDigits - 1);
    const DecimalMagnitude magnitude =
        DecimalMagnitude::shownFigure(result).roundedHalfEvenAt(place);
    // The sign is added apart from the rounded magnitude, so a negative y that rounds to zero
    // shows no minus sign.
    const std::string sign = result < 0 && !magnitude.isZero() ? "-" : "";
    return "y = " + sign + magnitude.fixedText(place) + " ± " + expanded.text(kExpandedDigits) +
           " (k=2)";
}

}  // namespace

BudgetEvaluation evaluateBudget(std::span<const std::string> inputs) {
    const InputTexts in(inputs);
    BudgetEvaluation out;
    // Every result box starts blank, so each early return for a fault leaves them all blank.
    out.results.resize(boxCounts(Calculation::Budget).results);
    std::vector<Component> components;
    // Keeps each component's own row, since blank rows are skipped and computed cells must land
    // beside their inputs.
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < kRows; ++row) {
        const RowReader reader(in, row);
        if (reader.blank()) continue;
        auto read = reader.read();
        if (auto* why = std::get_if<std::string>(&read)) {
            out.fault = *why;
            return out;
        }
        components.push_back(std::get<Component>(std::move(read)));
        rows.push_back(row);
    }
    if (components.empty()) {
        out.fault = "分量表中没有分量";
        return out;
    }
    // y is checked only after the rows. A blank y is allowed and simply produces no statement.
    const std::string_view typedResult = trimCellSpaces(in.text(kResultInput));
    if (!typedResult.empty() && !readsAsNumber(typedResult)) {
        out.fault = quoted("测量结果", typedResult) + "不是数";
        return out;
    }

    std::vector<double> contributions;
    for (const Component& component : components) contributions.push_back(component.contribution);
    const double combined = combinedUncertainty(contributions);
    if (!std::isfinite(combined)) {
        out.fault = "合成标准不确定度超出数值范围";
        return out;
    }

    std::optional<double> degrees;
    if (const auto effective = welchSatterthwaite(components, combined)) {
        degrees = truncatedDegrees(*effective);
    }
    const unsigned factor95 = coverageFactor95Hundredths(
        degrees ? DegreesOfFreedom(degreesForTable(*degrees)) : std::nullopt);
    const DecimalMagnitude shownCombined = DecimalMagnitude::shownFigure(combined);
    // U is taken from u_c as shown, not from its three-digit text, and rounded up, e.g. 2 × 0.0512
    // = 0.1024 becomes 0.11.
    const DecimalMagnitude expanded = shownCombined.times(2).roundedUp(kExpandedDigits);
    const DecimalMagnitude expanded95 =
        shownCombined.times(factor95).shifted(-2).roundedUp(kExpandedDigits);

    out.results[Combined] = componentText(combined);
    out.results[EffectiveDegrees] = degreesText(degrees);
    out.results[Expanded] = expanded.text(kExpandedDigits);
    out.results[CoverageFactor95] = hundredthsText(factor95);
    out.results[Expanded95] = expanded95.text(kExpandedDigits);
    // The first of equal largest.
    out.results[Largest] =
        std::ranges::max_element(components, std::ranges::less{}, &Component::contribution)->name;
    // A zero U gives no place to round y to, so no statement is made.
    const bool statement = !typedResult.empty() && !expanded.isZero();
    if (statement) out.results[Statement] = statementOf(textToNumber(typedResult), expanded);

    for (std::size_t i = 0; i < components.size(); ++i) {
        const Component& component = components[i];
        out.results[computedResult(rows[i], Uncertainty)] = componentText(component.uncertainty);
        out.results[computedResult(rows[i], Contribution)] = componentText(component.contribution);
        out.results[computedResult(rows[i], RowDegrees)] = degreesText(component.degrees);
    }
    out.rules = rulesFor(components, degrees, statement);
    return out;
}

// Only the form of each cell is screened here; limits such as a positive divisor or ν ≥ 1 are
// checked later, in read().
bool budgetCellTakes(budget::Column column, std::string_view text) {
    const std::string_view cell = trimCellSpaces(text);
    if (cell.empty()) return true;
    switch (column) {
        case Name:
            return true;
        case Type:
            return isTypeA(cell) || isTypeB(cell);
        case Divisor:
            return distributionNamed(cell) != nullptr || readsAsNumber(cell);
        case Value:
        case Sensitivity:
        case Degrees:
        // Listed so that every enumerator is covered; any other value falls through to false.
        case kColumns:
            return readsAsNumber(cell);
    }
    return false;
}

std::optional<TypeAFromReadings> typeAFromReadings(std::span<const std::string> readings) {
    std::vector<Reading> entered;
    for (const std::string& text : readings) entered.push_back(textToReading(text));
    const auto [mean, standardDeviation, count] = meanAndStandardDeviation(entered);
    // The count returned by meanAndStandardDeviation decides, not the number of texts passed in.
    if (count < 2) return std::nullopt;
    return TypeAFromReadings{numberToText(standardDeviation), std::to_string(count)};
}

}  // namespace tessaril
