// The hand-picked cases of the same-numbers table and the size of its
// generated part: inputs only; their texts are what the table records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaril::same_numbers {

inline constexpr std::uint64_t kSeed = 20261213;
inline constexpr int kCount = 20000;

struct HandPickedCase {
    std::string_view calculation;
    std::vector<std::string> inputs;
};
std::vector<HandPickedCase> handPickedCases();

}  // namespace tessaril::same_numbers
