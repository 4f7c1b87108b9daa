// The x87 control word, read and written with fnstcw and fldcw so that the
// same code serves glibc and MinGW-w64 (which lacks <fpu_control.h>).
#pragma once

#include <cstdint>

namespace tessaril::x87 {

// Bits 0-5 mask the six exceptions, 8-9 set the precision, 10-11 the rounding.
inline constexpr std::uint16_t kAllExceptionsMasked = 0x003f;
inline constexpr std::uint16_t kPrecisionField = 0x0300;
inline constexpr std::uint16_t kExtendedPrecision = 0x0300;  // 64-bit significand
inline constexpr std::uint16_t kRoundingField = 0x0c00;
inline constexpr std::uint16_t kRoundToNearest = 0x0000;

inline std::uint16_t controlWord() {
    std::uint16_t control = 0;
    asm volatile("fnstcw %0" : "=m"(control));
    return control;
}

inline void setControlWord(std::uint16_t control) { asm volatile("fldcw %0" : : "m"(control)); }

}  // namespace tessaril::x87
