// The calculations the window offers, one per "计算" button, each described
// once: how many input and result boxes it has, how it reads their texts and
// how it writes its results.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace tessaril {

enum class Calculation {
    Repeatability,
    IndicationError,
    ZeroSpanDrift,
    SumAndMean,
    Power,
    SquareRoot,
    NaturalLog,
    NaturalAntilog,
    LogBase,
    Conformity,
    Budget,
};
// Every enumerator above; checked below against the box counts.
inline constexpr std::size_t kCalculationCount = 11;

struct BoxCounts {
    std::size_t inputs;
    std::size_t results;
};

constexpr BoxCounts boxCounts(Calculation calculation) {
    switch (calculation) {
        case Calculation::Repeatability:
            return {6, 2};  // C1 to C6; mean, S_r
        case Calculation::IndicationError:
            return {5, 2};  // C1 to C3, standard value, range; mean, error
        case Calculation::ZeroSpanDrift:
            return {5, 2};  // Z0, Zi, S0, Si, range; zero drift, span drift
        case Calculation::SumAndMean:
            return {10, 2};  // C1 to C10; sum, mean
        case Calculation::Power:
        case Calculation::LogBase:
            return {2, 1};
        case Calculation::SquareRoot:
        case Calculation::NaturalLog:
        case Calculation::NaturalAntilog:
            return {1, 1};
        case Calculation::Conformity:
            // The indication error, repeatability and drift pages' inputs,
            // then its own seven; see core/conformity.h.
            return {5 + 6 + 5 + 7, 13};
        case Calculation::Budget:
            // y, then 20 rows of six cells; seven results, then each row's
            // three computed cells; see core/budget.h.
            return {1 + 20 * 6, 7 + 20 * 3};
    }
    return {0, 0};
}

// Each calculation, in the order of the enumerators.
inline constexpr std::array<Calculation, kCalculationCount> kCalculations = [] {
    std::array<Calculation, kCalculationCount> all{};
    for (std::size_t i = 0; i < kCalculationCount; ++i) all[i] = static_cast<Calculation>(i);
    return all;
}();

static_assert(
    [] {
        for (const Calculation calculation : kCalculations) {
            if (boxCounts(calculation).inputs == 0) return false;
        }
        return boxCounts(static_cast<Calculation>(kCalculationCount)).inputs == 0;
    }(),
    "kCalculationCount must count every Calculation");

// The result boxes' texts for the input boxes' texts, exactly as the window
// shows them: reading boxes left blank are not counted, other blank boxes read
// 0; the metrology pages show two decimals, the functions up to 13
// significant digits. inputs holds one text per input box in box order;
// boxes past its end read as blank, texts past the last box are not read.
std::vector<std::string> resultTexts(Calculation calculation, std::span<const std::string> inputs);

}  // namespace tessaril
