// The coverage factor for a 95 % coverage interval: the two-sided Student t
// quantile t95(ν) (GUM G.3, Table G.2; JJF 1059.1-2012 附录 B), to the two
// decimals a certificate states it with.
#pragma once

#include <cstdint>
#include <optional>

namespace tessaril {

// Integer degrees of freedom; nothing stands for ∞.
using DegreesOfFreedom = std::optional<std::uint64_t>;

// t95(ν) in hundredths, rounded from its exact value: 1271 for ν = 1,
// 198 for ν = 98, 196 from ν = 473 on and at ∞. ν must be at least 1.
unsigned coverageFactor95Hundredths(DegreesOfFreedom degrees);

}  // namespace tessaril
