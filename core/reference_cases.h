// Cases with known answers for every calculation the window offers, each
// naming where its expected texts come from (published reference data,
// mathematical tables, or a hand derivation in docs/validation-cases.md).
// `tessaril --validate` types them into the window and compares; the core's
// tests run them through resultTexts on every platform built for.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/calculation.h"

namespace tessaril {

// The most input and result boxes any calculation has.
inline constexpr std::size_t kMostInputs = [] {
    std::size_t most = 0;
    for (const Calculation calculation : kCalculations) {
        most = std::max(most, boxCounts(calculation).inputs);
    }
    return most;
}();
inline constexpr std::size_t kMostResults = [] {
    std::size_t most = 0;
    for (const Calculation calculation : kCalculations) {
        most = std::max(most, boxCounts(calculation).results);
    }
    return most;
}();

struct ReferenceCase {
    std::string_view id;  // short and stable: the record and the console name a case by it
    Calculation calculation;
    // The input boxes' texts as a user types them, in the calculator's box
    // order; boxes past the end stay blank.
    std::array<std::string_view, kMostInputs> inputs;
    // What each result box must show, character for character, in box order.
    std::array<std::string_view, kMostResults> expected;
    std::string_view source;  // where the expected texts come from
};

std::span<const ReferenceCase> referenceCases();

}  // namespace tessaril
