#include "core/decimal_magnitude.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/decimal_figure.h"

namespace tessaril {

namespace {

// Both numbers' digits written to the smaller of their exponents, so that
// equal places stand at equal distances from the end.
std::pair<std::string, std::string> aligned(const std::string& a, int aExponent,
                                            const std::string& b, int bExponent) {
    // Zeros on the one with the larger exponent make both integers in units of the smaller: 1.2
    // ("12", −1) and 0.05 ("5", −2) become "120" and "5".
    const int common = std::min(aExponent, bExponent);
    return {a + std::string(static_cast<std::size_t>(aExponent - common), '0'),
            b + std::string(static_cast<std::size_t>(bExponent - common), '0')};
}

// Adds one in the last place; "99" becomes "100".
std::string incremented(std::string digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return digits;
        }
        *digit = '0';
    }
    // Every digit was 9 and is now 0, so one place is added; the trailing zeros are left for
    // normalise.
    return '1' + digits;
}

}  // namespace

DecimalMagnitude DecimalMagnitude::shownFigure(double value) {
    DecimalMagnitude figure;
    if (value == 0 || !std::isfinite(value)) return figure;
    const DecimalFigure shown = decimalFigure(std::fabs(value));
    figure.digits_.assign(shown.digits.begin(), shown.digits.end());
    // The figure reads d.ddd…×10^e, so as a 13-digit integer its exponent is e − 12: 0.3 becomes
    // 3000000000000 × 10^−13, trimmed to 3 × 10^−1.
    figure.exponent_ = shown.exponent - static_cast<int>(shown.digits.size() - 1);
    figure.normalise();
    return figure;
}

void DecimalMagnitude::normalise() {
    const auto first = digits_.find_first_not_of('0');
    // All zeros, as times(0) gives, collapses to the one zero with exponent 0.
    if (first == std::string::npos) {
        digits_.clear();
        exponent_ = 0;
        return;
    }
    digits_.erase(0, first);
    const auto last = digits_.find_last_not_of('0');
    exponent_ += static_cast<int>(digits_.size() - 1 - last);
    digits_.erase(last + 1);
}

double DecimalMagnitude::toDouble() const {
    if (isZero()) return 0;
    const std::string text = digits_ + 'e' + std::to_string(exponent_);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

DecimalMagnitude DecimalMagnitude::operator+(const DecimalMagnitude& other) const {
    if (isZero()) return other;
    if (other.isZero()) return *this;
    auto [a, b] = aligned(digits_, exponent_, other.digits_, other.exponent_);
    if (a.size() < b.size()) std::swap(a, b);
    // Left zeros put equal places at equal indexes: "120" and "005" at exponent −2 sum to 1.25.
    b.insert(0, a.size() - b.size(), '0');
    DecimalMagnitude sum;
    sum.exponent_ = std::min(exponent_, other.exponent_);
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const int place = (a[i] - '0') + (b[i] - '0') + carry;
        a[i] = static_cast<char>('0' + place % 10);
        carry = place / 10;
    }
    sum.digits_ = carry != 0 ? '1' + a : a;
    sum.normalise();
    return sum;
}

DecimalMagnitude DecimalMagnitude::times(unsigned factor) const {
    DecimalMagnitude product;
    product.exponent_ = exponent_;
    unsigned carry = 0;
    for (auto digit = digits_.rbegin(); digit != digits_.rend(); ++digit) {
        const unsigned place = static_cast<unsigned>(*digit - '0') * factor + carry;
        product.digits_.insert(product.digits_.begin(), static_cast<char>('0' + place % 10));
        carry = place / 10;
    }
    // With a factor above 9 the carry can exceed one digit, so it is written out a digit at a
    // time.
    for (; carry != 0; carry /= 10) {
        product.digits_.insert(product.digits_.begin(), static_cast<char>('0' + carry % 10));
    }
    product.normalise();
    return product;
}

DecimalMagnitude DecimalMagnitude::shifted(int places) const {
    DecimalMagnitude result = *this;
    if (!isZero()) result.exponent_ += places;
    return result;
}

int DecimalMagnitude::leadingPlace() const {
    return isZero() ? 0 : exponent_ + static_cast<int>(digits_.size()) - 1;
}

std::strong_ordering DecimalMagnitude::operator<=>(const DecimalMagnitude& other) const {
    // Zero sorts below every nonzero value, and two zeros are equal.
    if (isZero() || other.isZero()) return !isZero() <=> !other.isZero();
    const auto [a, b] = aligned(digits_, exponent_, other.digits_, other.exponent_);
    // Without leading zeros the longer aligned string is the larger; equal lengths compare digit
    // by digit.
    if (a.size() != b.size()) return a.size() <=> b.size();
    return a.compare(b) <=> 0;
}

DecimalMagnitude DecimalMagnitude::roundedHalfEven(int significant) const {
    return rounded(significant, Rounding::HalfEven);
}

DecimalMagnitude DecimalMagnitude::roundedUp(int significant) const {
    return rounded(significant, Rounding::Up);
}

DecimalMagnitude DecimalMagnitude::rounded(int significant, Rounding rounding) const {
    const auto keep = static_cast<std::size_t>(std::max(significant, 1));
    if (digits_.size() <= keep) return *this;
    DecimalMagnitude result;
    result.digits_ = digits_.substr(0, keep);
    const std::string dropped = digits_.substr(keep);  // its last digit is not 0
    result.exponent_ = exponent_ + static_cast<int>(dropped.size());
    bool up = true;
    if (rounding == Rounding::HalfEven) {
        // Exactly half only when the single digit 5 is dropped: to two digits 2.45 gives 2.4, 2.35
        // gives 2.4 and 2.451 gives 2.5.
        const bool exactHalf = dropped == "5";
        up = dropped.front() > '5' || (dropped.front() == '5' && !exactHalf) ||
             (exactHalf && (result.digits_.back() - '0') % 2 == 1);
    }
    // A carry through nines lengthens the digits: 9.96 to two digits becomes 100 × 10^−1, which
    // normalise turns into 1 × 10^1.
    if (up) result.digits_ = incremented(result.digits_);
    result.normalise();
    return result;
}

DecimalMagnitude DecimalMagnitude::roundedHalfEvenAt(int place) const {
    if (isZero() || exponent_ >= place) return *this;
    // Digits kept run from the leading place down to the place: 1.2345 at place −2 keeps 3 and
    // gives 1.23.
    const int significant = leadingPlace() - place + 1;
    if (significant > 0) return rounded(significant, Rounding::HalfEven);
    // Below one unit of the place: only more than half of it rounds up to
    // it; exactly half goes to the even 0.
    DecimalMagnitude half;
    half.digits_ = "5";
    half.exponent_ = place - 1;
    // At place 0, 0.5 gives 0 and 0.7 gives 1.
    if (*this <= half) return {};
    DecimalMagnitude unit;
    unit.digits_ = "1";
    unit.exponent_ = place;
    return unit;
}

std::string DecimalMagnitude::fixedText(int place) const {
    std::string digits = isZero() ? "0" : digits_;
    int exponent = isZero() ? 0 : exponent_;
    // Zeros are added until the last digit sits at the place; digits finer than the place are
    // kept, so 10.03 at place −3 becomes 10030 × 10^−3.
    for (; exponent > place; --exponent) digits += '0';
    if (exponent >= 0) return digits + std::string(static_cast<std::size_t>(exponent), '0');
    const auto fraction = static_cast<std::size_t>(-exponent);
    if (digits.size() <= fraction) digits.insert(0, fraction - digits.size() + 1, '0');
    return digits.substr(0, digits.size() - fraction) + '.' +
           digits.substr(digits.size() - fraction);
}

std::string DecimalMagnitude::text(int significant) const {
    if (isZero()) return "0";
    std::string digits = digits_;
    int exponent = exponent_;
    for (; static_cast<int>(digits.size()) < significant; --exponent) digits += '0';
    const int leading = exponent + static_cast<int>(digits.size()) - 1;
    // Below 10^−6 or from 10^15 on, the text is scientific with a signed three-digit exponent.
    if (leading < -6 || leading >= 15) {
        std::string mantissa = digits.substr(0, 1);
        if (digits.size() > 1) mantissa += '.' + digits.substr(1);
        char power[16];
        std::snprintf(power, sizeof power, "e%c%03d", leading < 0 ? '-' : '+', std::abs(leading));
        return mantissa + power;
    }
    if (exponent >= 0) return digits + std::string(static_cast<std::size_t>(exponent), '0');
    const int whole = static_cast<int>(digits.size()) + exponent;
    if (whole > 0) {
        return digits.substr(0, static_cast<std::size_t>(whole)) + '.' +
               digits.substr(static_cast<std::size_t>(whole));
    }
    return "0." + std::string(static_cast<std::size_t>(-whole), '0') + digits;
}

}  // namespace tessaril
