// The LoongArch floating-point control and status register (FCSR0), read and
// written with movfcsr2gr and movgr2fcsr. Its long double is IEEE quad in
// software, whose rounding libgcc also takes from FCSR0.
#pragma once

#include <cstdint>

namespace tessaril::loongarch64 {

// Bits 0-4 enable traps on the five exceptions; 8-9 choose the rounding;
// 24-28 hold the cause of the last exception. LoongArch has no flush to zero
// and no precision control.
inline constexpr std::uint32_t kTrapEnables = 0x1f;
inline constexpr std::uint32_t kRoundingField = 0x300;
inline constexpr std::uint32_t kCause = 0x1f000000;

// The builtins, not larchintrin.h's macros, which end in a semicolon.
inline std::uint32_t controlRegister() { return __builtin_loongarch_movfcsr2gr(0); }

inline void setControlRegister(std::uint32_t control) {
    __builtin_loongarch_movgr2fcsr(0, control);
}

}  // namespace tessaril::loongarch64
