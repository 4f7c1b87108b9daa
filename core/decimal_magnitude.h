// Non-negative decimal numbers held exactly, for the judgements. A limit typed
// as 0.3 is three tenths here, not the double nearest it, so a value that sits
// exactly on a limit is judged as on it, and |ΔC| + U is summed without a
// binary rounding that could tip it over (0.1 + 0.2 is 0.3, not above it).
#pragma once

#include <compare>
#include <string>

namespace tessaril {

class DecimalMagnitude {
public:
    DecimalMagnitude() = default;  // zero

    // The 13 significant digits |value| is shown with (as numberToText shows
    // it): the decimal a user typed or read off a page, without the binary
    // noise its double carries past them. value must be finite.
    static DecimalMagnitude shownFigure(double value);

    bool isZero() const { return digits_.empty(); }
    double toDouble() const;

    DecimalMagnitude operator+(const DecimalMagnitude& other) const;
    DecimalMagnitude times(unsigned factor) const;
    // × 10^places, exactly: a factor given in hundredths is times(h).shifted(-2).
    DecimalMagnitude shifted(int places) const;
    std::strong_ordering operator<=>(const DecimalMagnitude& other) const;
    bool operator==(const DecimalMagnitude& other) const = default;

    // To `significant` digits: halves to even, as GB/T 8170 rounds a reported
    // value; or always up, as an uncertainty is stated so that it is never
    // smaller than evaluated.
    DecimalMagnitude roundedHalfEven(int significant) const;
    DecimalMagnitude roundedUp(int significant) const;
    // To a multiple of 10^place, halves to even: a result stated to the last
    // place of its uncertainty.
    DecimalMagnitude roundedHalfEvenAt(int place) const;

    // The place of the first significant digit (0 for units, -1 for tenths);
    // 0 for zero.
    int leadingPlace() const;

    // With exactly `significant` digits, trailing zeros kept ("0.20"): in
    // fixed form where it reads as a plain decimal, else as "3.6e-012".
    std::string text(int significant) const;
    // In fixed form down to the place 10^place, trailing zeros kept: "10.030".
    std::string fixedText(int place) const;

private:
    enum class Rounding { HalfEven, Up };
    DecimalMagnitude rounded(int significant, Rounding rounding) const;
    void normalise();

    // value = digits_ × 10^exponent_; digits_ has no leading or trailing
    // zeros and is empty for zero.
    std::string digits_;
    int exponent_ = 0;
};

}  // namespace tessaril
