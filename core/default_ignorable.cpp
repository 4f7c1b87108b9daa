#include "core/default_ignorable.h"

#include <algorithm>
#include <iterator>

namespace tessaril {
namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

// Default_Ignorable_Code_Point of Unicode 14.0 (DerivedCoreProperties.txt),
// in ascending order.
constexpr CodeRange kDefaultIgnorable[] = {
    {0x00AD, 0x00AD},    // soft hyphen
    {0x034F, 0x034F},    // combining grapheme joiner
    {0x061C, 0x061C},    // Arabic letter mark
    {0x115F, 0x1160},    // Hangul choseong and jungseong fillers
    {0x17B4, 0x17B5},    // Khmer inherent vowels
    {0x180B, 0x180F},    // Mongolian free variation selectors and vowel separator
    {0x200B, 0x200F},    // zero-width space, joiners, direction marks
    {0x202A, 0x202E},    // direction embeddings and overrides
    {0x2060, 0x206F},    // word joiner, invisible operators, isolates, deprecated formats
    {0x3164, 0x3164},    // Hangul filler
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFEFF, 0xFEFF},    // byte-order mark, zero-width no-break space
    {0xFFA0, 0xFFA0},    // half-width Hangul filler
    {0xFFF0, 0xFFF8},    // unassigned, reserved as ignorable
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical symbol formats
    {0xE0000, 0xE0FFF},  // tags, variation selectors supplement and reserved
};

static_assert(std::ranges::is_sorted(kDefaultIgnorable, {}, &CodeRange::first));

}  // namespace

bool isDefaultIgnorable(char32_t code) {
    // The first range that ends at or after code.
    const auto* range = std::ranges::lower_bound(kDefaultIgnorable, code, {}, &CodeRange::last);
    return range != std::end(kDefaultIgnorable) && range->first <= code;
}

}  // namespace tessaril
