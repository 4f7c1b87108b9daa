// A calculation's input box texts, read the ways its formulas need them.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/formulas.h"
#include "core/numbers.h"
#include "core/reading.h"

namespace tessaril {

class InputTexts {
public:
    explicit InputTexts(std::span<const std::string> texts) : texts_(texts) {}

    // Boxes past the texts given read as blank.
    std::string_view text(std::size_t box) const {
        return box < texts_.size() ? std::string_view(texts_[box]) : std::string_view();
    }
    // A box without a number reads 0.
    double number(std::size_t box) const { return textToNumber(text(box)); }
    // Nothing for a box without a number.
    Reading reading(std::size_t box) const { return textToReading(text(box)); }
    // Boxes first to first + count - 1; one without a number is not counted.
    std::vector<Reading> readings(std::size_t first, std::size_t count) const {
        std::vector<Reading> readings;
        for (std::size_t box = first; box < first + count; ++box) readings.push_back(reading(box));
        return readings;
    }
    // The texts of boxes first to first + count - 1.
    std::vector<std::string> texts(std::size_t first, std::size_t count) const {
        std::vector<std::string> boxes;
        for (std::size_t box = first; box < first + count; ++box) boxes.emplace_back(text(box));
        return boxes;
    }

private:
    std::span<const std::string> texts_;
};

}  // namespace tessaril
