// The same-numbers corpus: cases for every page formula and function, made
// from a seed, and the texts the calculator shows for each. A case's texts
// are what a verification record gets, so they must be the same on every
// platform the program is built for.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculation.h"

namespace tessaril::same_numbers {

// One of the calculator's calculations (core/calculation.h), with the name
// the table file gives it.
struct CalculationInfo {
    Calculation calculation;
    std::string_view name;
};
std::span<const CalculationInfo> calculations();
const CalculationInfo* calculationNamed(std::string_view name);

// The result boxes' texts for these input boxes' texts (core's resultTexts),
// joined by ";".
std::string joinedResults(Calculation calculation, std::span<const std::string> inputs);

// count cases of one calculation from a seed: the input boxes' texts as a
// technician types or pastes them. The same on every platform: the engine's
// raw output is fixed by the C++ standard and no library distribution is used.
std::vector<std::vector<std::string>> generatedInputs(Calculation calculation, std::uint64_t seed,
                                                      int count);

// One line per case, "inputs -> results", each list joined by ";".
std::string caseLine(std::span<const std::string> inputs, std::string_view results);

// 64-bit FNV-1a of the case lines, as 16 hex digits.
class Digest {
public:
    void add(std::string_view line);
    std::string hex() const;

private:
    std::uint64_t state_ = 0xcbf29ce484222325;
};

// The digest of every generated case's line for one calculation.
std::string generatedDigest(Calculation calculation, std::uint64_t seed, int count);

}  // namespace tessaril::same_numbers
