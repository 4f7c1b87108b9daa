#include "same_numbers/corpus.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

#include "core/calculation.h"

namespace tessaril::same_numbers {
namespace {

using Inputs = std::vector<std::string>;

constexpr CalculationInfo kNamedCalculations[] = {
    {Calculation::Repeatability, "repeatability"},
    {Calculation::IndicationError, "indication-error"},
    {Calculation::ZeroSpanDrift, "zero-span-drift"},
    {Calculation::SumAndMean, "sum-and-mean"},
    {Calculation::Power, "power"},
    {Calculation::SquareRoot, "square-root"},
    {Calculation::NaturalLog, "natural-log"},
    {Calculation::NaturalAntilog, "natural-antilog"},
    {Calculation::LogBase, "log-base"},
    {Calculation::Conformity, "conformity"},
    {Calculation::Budget, "budget"},
};
static_assert(std::size(kNamedCalculations) == kCalculationCount);

// Texts that reach a box by pasting rather than typing, and the edges of the
// double range: overflow, subnormals, signed zeros, long digit strings.
constexpr std::string_view kExtremeTexts[] = {
    "0",
    "-0",
    "0.0",
    "-",
    ".",
    "-.",
    "1e308",
    "-1e308",
    "1e309",
    "2e-308",
    "4.9e-324",
    "1e-400",
    "1.7976931348623157e308",
    "99999999999999999999",
    "0.000000000000000000001",
    "123456789012345678901234567890",
    "1.005",
    "2.675",
    "0.125",
    "-0.125",
    "1e5",
    "12abc",
    "abc",
};

class Typist {
public:
    explicit Typist(std::uint64_t seed) : engine_(seed) {}

    // 0 <= result < bound; the bias of a modulo is no matter here.
    std::uint64_t below(std::uint64_t bound) { return engine_() % bound; }
    bool oneIn(std::uint64_t n) { return below(n) == 0; }

    // A number of `decimals` places given as an integer count of its last place.
    static std::string fixedText(std::int64_t units, int decimals) {
        const bool negative = units < 0;
        std::string digits = std::to_string(negative ? -units : units);
        if (decimals > 0) {
            if (static_cast<int>(digits.size()) <= decimals) {
                digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
            }
            digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
        }
        return negative ? "-" + digits : digits;
    }

    std::string extreme() { return std::string(kExtremeTexts[below(std::size(kExtremeTexts))]); }

    // Readings of one instrument: scattered by a few last-place units about a
    // nominal value with 0 to 4 decimals; now and then a blank box, a negative
    // reading or a pasted extreme.
    Inputs readings(int boxes, bool blanksAllowed) {
        const int decimals = static_cast<int>(below(5));
        const auto nominal = static_cast<std::int64_t>(below(pow10(1 + below(7))));
        const auto scatter = static_cast<std::int64_t>(1 + below(50));
        const bool negativeNominal = oneIn(8);
        Inputs texts;
        for (int box = 0; box < boxes; ++box) {
            if (blanksAllowed && oneIn(8)) {
                texts.emplace_back();
            } else if (oneIn(40)) {
                texts.push_back(extreme());
            } else {
                auto units = nominal + static_cast<std::int64_t>(below(2 * scatter + 1)) - scatter;
                if (negativeNominal || oneIn(20)) units = -units;
                texts.push_back(fixedText(units, decimals));
            }
        }
        return texts;
    }

    // One number as typed: 0 to 7 integer digits, 0 to 6 decimals, some negative.
    std::string number(bool negativesAllowed) {
        if (oneIn(30)) return extreme();
        const int decimals = static_cast<int>(below(7));
        const auto units = static_cast<std::int64_t>(below(pow10(1 + below(7 + decimals))));
        const bool negative = negativesAllowed && oneIn(6);
        return fixedText(negative ? -units : units, decimals);
    }

    // A small exponent as typed: mostly whole, sometimes halves and decimals.
    std::string exponent() {
        switch (below(4)) {
            case 0:
                return fixedText(static_cast<std::int64_t>(below(41)) - 20, 0);
            case 1:
                return fixedText(static_cast<std::int64_t>(below(41)) * 5 - 100, 1);
            case 2:
                return fixedText(static_cast<std::int64_t>(below(2001)) - 1000, 3);
            default:
                return number(true);
        }
    }

private:
    static std::uint64_t pow10(std::uint64_t n) {
        std::uint64_t p = 1;
        while (n-- > 0) p *= 10;
        return p;
    }

    std::mt19937_64 engine_;
};

Inputs generatedCase(Calculation calculation, Typist& typist);

// The pages the judgement reads, then its own boxes: limits and
// uncertainties of a few digits, now and then blank, zero or extreme.
Inputs conformityCase(Typist& typist) {
    Inputs texts = generatedCase(Calculation::IndicationError, typist);
    for (const Calculation page : {Calculation::Repeatability, Calculation::ZeroSpanDrift}) {
        for (auto& text : generatedCase(page, typist)) texts.push_back(text);
    }
    constexpr std::string_view kCoverageFactors[] = {"", "2", "1.96", "3", "0", "-2"};
    const auto small = [&typist] {
        if (typist.oneIn(10)) return std::string();
        if (typist.oneIn(30)) return typist.extreme();
        // One draw a statement: arguments are evaluated in no fixed order.
        const auto units = static_cast<std::int64_t>(typist.below(2000));
        const auto decimals = static_cast<int>(typist.below(4));
        return Typist::fixedText(units, decimals);
    };
    texts.push_back(small());  // MPEV
    texts.push_back(small());  // U_s
    texts.emplace_back(kCoverageFactors[typist.below(std::size(kCoverageFactors))]);
    for (int box = 0; box < 4; ++box) texts.push_back(small());  // δ and the three limits
    return texts;
}

// A budget of a few rows scattered over the table: Type A from s and n,
// Type B from a half-width with a divisor or a distribution, now and then a
// sensitivity coefficient, degrees of freedom, a result y, or a bad cell.
Inputs budgetCase(Typist& typist) {
    constexpr std::size_t kRows = 20;
    constexpr std::size_t kColumns = 6;
    Inputs texts(1 + kRows * kColumns);
    constexpr std::string_view kDivisors[] = {"2",    "1.96", "3",      "1",
                                              "均匀", "三角", "反正弦", "2.58"};
    const auto small = [&typist] {
        const auto units = static_cast<std::int64_t>(1 + typist.below(3000));
        const auto decimals = static_cast<int>(typist.below(5));
        return Typist::fixedText(units, decimals);
    };
    const auto rows = 1 + typist.below(8);
    for (std::uint64_t i = 0; i < rows; ++i) {
        const std::size_t first = 1 + typist.below(kRows) * kColumns;
        const bool typeA = typist.oneIn(3);
        texts[first + 1] = std::string(1, typist.oneIn(50) ? 'C' : typeA ? 'A' : 'B');
        texts[first + 2] = typist.oneIn(40) ? typist.extreme() : small();
        if (typeA) {
            texts[first + 3] = std::to_string(typist.oneIn(30) ? 1 : 2 + typist.below(30));
        } else {
            texts[first + 3] = typist.oneIn(40)
                                   ? std::string("2,0")
                                   : std::string(kDivisors[typist.below(std::size(kDivisors))]);
            if (typist.oneIn(2)) {
                // One draw a statement: the order of a call's arguments is
                // the compiler's, and differed between x86-64 and arm64.
                const auto decimals = static_cast<int>(typist.below(2));
                const auto units = static_cast<std::int64_t>(5 + typist.below(500));
                texts[first + 5] = Typist::fixedText(units, decimals);
            }
        }
        if (typist.oneIn(3)) {
            const auto units = static_cast<std::int64_t>(typist.below(2000)) - 1000;
            texts[first + 4] = typist.oneIn(20) ? typist.number(true) : Typist::fixedText(units, 2);
        }
    }
    if (typist.oneIn(2)) texts[0] = typist.number(true);
    return texts;
}

Inputs generatedCase(Calculation calculation, Typist& typist) {
    switch (calculation) {
        case Calculation::Conformity:
            return conformityCase(typist);
        case Calculation::Budget:
            return budgetCase(typist);
        case Calculation::Repeatability:
            return typist.readings(6, true);
        case Calculation::SumAndMean:
            return typist.readings(10, true);
        case Calculation::IndicationError: {
            Inputs texts = typist.readings(3, true);
            texts.push_back(typist.readings(1, false).front());  // standard value
            texts.push_back(typist.oneIn(20) ? typist.extreme() : typist.number(false));  // range
            return texts;
        }
        case Calculation::ZeroSpanDrift: {
            Inputs texts = typist.readings(2, false);  // zero at start and end
            for (auto& span : typist.readings(2, false)) texts.push_back(span);
            texts.push_back(typist.number(false));  // range
            return texts;
        }
        case Calculation::Power:
            return {typist.number(true), typist.exponent()};
        case Calculation::SquareRoot:
        case Calculation::NaturalLog:
            return {typist.number(true)};
        case Calculation::NaturalAntilog:
            // Up to about ±800: past the double's overflow and underflow.
            return {typist.oneIn(3) ? typist.exponent() : typist.number(true)};
        case Calculation::LogBase: {
            constexpr std::string_view kBases[] = {"10", "2", "2.718281828459045", "0.5", "1", "0",
                                                   "-2", "16"};
            std::string base = typist.oneIn(2)
                                   ? std::string(kBases[typist.below(std::size(kBases))])
                                   : typist.number(true);
            return {base, typist.number(true)};
        }
    }
    return {};
}

}  // namespace

std::span<const CalculationInfo> calculations() { return kNamedCalculations; }

const CalculationInfo* calculationNamed(std::string_view name) {
    const auto* found = std::ranges::find(kNamedCalculations, name, &CalculationInfo::name);
    return found == std::end(kNamedCalculations) ? nullptr : found;
}

std::string joinedResults(Calculation calculation, std::span<const std::string> inputs) {
    std::string joined;
    for (const std::string& text : resultTexts(calculation, inputs)) {
        if (!joined.empty()) joined += ';';
        joined += text;
    }
    return joined;
}

std::vector<std::vector<std::string>> generatedInputs(Calculation calculation, std::uint64_t seed,
                                                      int count) {
    Typist typist(seed);
    std::vector<Inputs> cases;
    cases.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) cases.push_back(generatedCase(calculation, typist));
    return cases;
}

std::string caseLine(std::span<const std::string> inputs, std::string_view results) {
    std::string line;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (i > 0) line += ';';
        line += inputs[i];
    }
    line += " -> ";
    line += results;
    return line;
}

void Digest::add(std::string_view line) {
    for (const char c : line) {
        state_ ^= static_cast<unsigned char>(c);
        state_ *= 0x100000001b3;
    }
    state_ ^= '\n';
    state_ *= 0x100000001b3;
}

std::string Digest::hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(state_));
    return text;
}

std::string generatedDigest(Calculation calculation, std::uint64_t seed, int count) {
    Digest digest;
    for (const auto& inputs : generatedInputs(calculation, seed, count)) {
        digest.add(caseLine(inputs, joinedResults(calculation, inputs)));
    }
    return digest.hex();
}

}  // namespace tessaril::same_numbers
