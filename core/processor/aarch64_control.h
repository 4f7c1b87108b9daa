// The aarch64 floating-point control register (FPCR), read and written with
// mrs and msr. Its long double is IEEE quad in software, which FPCR's
// rounding mode governs as well.
#pragma once

#include <cstdint>

namespace tessaril::aarch64 {

// Bits 8-12 and 15 enable traps on the six exceptions; 22-23 choose the
// rounding; 24 flushes subnormals to zero (FZ), 19 does so for half
// precision (FZ16); 0-1 are the alternate handling (AH, FIZ) of newer cores.
inline constexpr std::uint64_t kTrapEnables = 0x9f00;
inline constexpr std::uint64_t kRoundingField = 0xc00000;
inline constexpr std::uint64_t kFlushToZero = 0x1080000;
inline constexpr std::uint64_t kAlternateHandling = 0x3;

inline std::uint64_t controlRegister() {
    std::uint64_t control = 0;
    asm volatile("mrs %0, fpcr" : "=r"(control));
    return control;
}

inline void setControlRegister(std::uint64_t control) {
    asm volatile("msr fpcr, %0" : : "r"(control));
}

}  // namespace tessaril::aarch64
