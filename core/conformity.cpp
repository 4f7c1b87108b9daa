/*
 * Fills the judgement page's result boxes from one flat list of input texts. judgeConformity runs
 * the indication error first through IndicationErrorJudgement: budget fills the uncertainty
 * components and keeps the first reason the verdict cannot stand, and decide picks the rule and
 * the zone. The repeatability and the two drifts are then judged through verdictAgainst. Each
 * judged quantity is its page's result text parsed back into an exact DecimalMagnitude, and each
 * limit is the 13-digit figure of the typed number, so every comparison runs on decimals. A
 * verdict box stays empty when its limit is blank.
 */
#include "core/conformity.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/decimal_magnitude.h"
#include "core/extended_precision.h"
#include "core/input_texts.h"
#include "core/numbers.h"
#include "core/reading.h"
#include "core/uncertainty_budget.h"

namespace tessaril {

namespace {

using namespace conformity_input;
using enum ConformityResult;

constexpr std::string_view kConforms = "合格";
constexpr std::string_view kDoesNotConform = "不合格";
constexpr std::string_view kUndecided = "待定";

constexpr std::string_view kRuleOnLimit =
    "U95 ≤ MPEV/3，按 MPEV 判定：|△C| ≤ MPEV 为合格，否则不合格";
constexpr std::string_view kRuleInZones =
    "U95 > MPEV/3，分区判定：|△C| ≤ MPEV − U95 为合格，|△C| ≥ MPEV + U95 为不合格，其间待定";
constexpr std::string_view kNoLimit = "未填最大允许误差，示值误差不判定";

constexpr std::string_view kSameScatter = "分辨力与重复性同出于读数的分散，只计较大者：";
constexpr std::string_view kTypeALeftOut = "A 类分量未计入";
constexpr std::string_view kResolutionLeftOut = "分辨力分量未计入";
constexpr std::string_view kNoTypeA = "读数少于两个，无 A 类分量";

// The boxes of the other pages the judgement reads singly, in their
// calculations' order: C1 to C3, standard value, R; Z0, Zi, S0, Si, R.
constexpr std::size_t kIndicationReadings = 3;
// R is the fifth box on both pages: after the three readings and the standard value on one, and
// after Z0, Zi, S0 and Si on the other.
constexpr std::size_t kIndicationRange = kIndicationError + 4;
constexpr std::size_t kDriftRange = kDrift + 4;

// Reported to three significant digits, U to two rounded up (JJF 1059.1).
constexpr int kComponentDigits = 3;
constexpr int kExpandedDigits = 2;

std::string cannotJudge(std::string_view why) { return "无法判定：" + std::string(why); }

std::size_t countEntered(std::span<const Reading> readings) {
    return static_cast<std::size_t>(
        std::count_if(readings.begin(), readings.end(), [](Reading r) { return r.has_value(); }));
}

// Why a range R cannot carry a judgement, or nothing when it can.
std::optional<std::string> rangeFault(double range) {
    // Zero is tested first so it gets its own text; a NaN fails the sign test with the negative
    // ranges, so only +∞ reaches the finiteness test.
    if (range == 0) return cannotJudge("无量程R");
    if (!(range > 0)) return cannotJudge("量程R<0");
    if (!std::isfinite(range)) return cannotJudge("数值超限");
    return std::nullopt;
}

// A typed limit: blank is not judged; otherwise it must be a positive number.
struct Limit {
    bool given = false;
    std::optional<std::string> fault;
    DecimalMagnitude value;
};

Limit limitOf(Reading typed, std::string_view name) {
    if (!typed) return {};
    // Finiteness is tested before the sign, so a NaN, which fails every comparison, reports 数值超限
    // rather than the ≤0 text.
    if (!std::isfinite(*typed)) return {true, cannotJudge("数值超限"), {}};
    if (!(*typed > 0)) return {true, cannotJudge(std::string(name) + "≤0"), {}};
    return {true, std::nullopt, DecimalMagnitude::shownFigure(*typed)};
}

// A shown result's magnitude, as the decimal its page shows; nothing for the
// texts of infinities and NaN (1.#INF, -1.#IND), whose prefix reads 1.
std::optional<DecimalMagnitude> shownMagnitude(const std::string& shown) {
    if (shown.find('#') != std::string::npos) return std::nullopt;
    const double value = textToNumber(shown);
    if (!std::isfinite(value)) return std::nullopt;
    // shownFigure drops the sign, so a ΔC of −0.8 is judged as 0.8.
    return DecimalMagnitude::shownFigure(value);
}

// |value| ≤ limit, both as shown and typed.
std::string withinLimit(const DecimalMagnitude& value, const DecimalMagnitude& limit) {
    // A value exactly on the limit conforms.
    return std::string(value <= limit ? kConforms : kDoesNotConform);
}

std::string componentText(double component) {
    // A non-finite component keeps the text numberToText gives it; a finite one goes to three
    // significant digits, halves to even, so 0.012345 shows as 0.0123.
    if (!std::isfinite(component)) return numberToText(component);
    return DecimalMagnitude::shownFigure(component)
        .roundedHalfEven(kComponentDigits)
        .text(kComponentDigits);
}

// The indication error: its budget, the rule and the verdict.
class IndicationErrorJudgement {
public:
    IndicationErrorJudgement(const InputTexts& in, ConformityJudgement& out) : in_(in), out_(out) {}

    void judge() {
        const std::vector<std::string> page =
            in_.texts(kIndicationError, boxCounts(Calculation::IndicationError).inputs);
        const std::string shownError = resultTexts(Calculation::IndicationError, page)[1];
        result(IndicationError) = shownError;
        // budget runs before the limit is read, so the components fill their boxes even when the
        // MPEV is blank or faulty.
        budget();

        const Limit limit = limitOf(in_.reading(kOwn + MaximumPermissibleError), "MPEV");
        if (!limit.given) {
            out_.rule = kNoLimit;
            return;
        }
        // A fault found by the budget outranks a fault in the typed MPEV.
        if (const auto fault = fault_ ? fault_ : limit.fault) {
            result(IndicationErrorVerdict) = *fault;
            return;
        }
        const auto error = shownMagnitude(shownError);
        if (!error || !expanded_) {
            result(IndicationErrorVerdict) = cannotJudge("数值超限");
            return;
        }
        // decide writes out_.rule, so it must run before the marks below read it.
        const Zone zone = decide(*error, limit.value, *expanded_);
        out_.marks = {true,
                      out_.rule == kRuleInZones,
                      limit.value.toDouble(),
                      expanded_->toDouble(),
                      textToNumber(shownError),
                      zone};
    }

private:
    std::string& result(ConformityResult box) {
        return out_.results[static_cast<std::size_t>(box)];
    }

    // Whatever would make the verdict meaningless goes first into fault_.
    void fail(std::string_view why) {
        // Only the first reason is kept, so the order of checks in budget decides which one is
        // reported: readings, then the range, then U_s, k and δ.
        if (!fault_) fault_ = cannotJudge(why);
    }

    void budget() {
        const std::vector<Reading> readings = in_.readings(kIndicationError, kIndicationReadings);
        const double range = in_.number(kIndicationRange);
        if (countEntered(readings) == 0) fail("无读数");
        if (!fault_) fault_ = rangeFault(range);

        const Reading standard = in_.reading(kOwn + StandardUncertainty);
        const Reading coverage = in_.reading(kOwn + CoverageFactor);
        const Reading resolution = in_.reading(kOwn + Resolution);
        const double k = coverage.value_or(2);
        if (!standard) fail("未填U_s");
        if (standard && !(*standard >= 0)) fail("U_s<0");
        if (!(k > 0)) fail("k≤0");
        if (resolution && !(*resolution >= 0)) fail("δ<0");
        if (!std::isfinite(k) || (standard && !std::isfinite(*standard)) ||
            (resolution && !std::isfinite(*resolution))) {
            fail("数值超限");
        }
        // With no usable range no component is shown and expanded_ stays empty; fault_ already
        // holds a reason here.
        if (!(range > 0)) return;  // nothing in percent of a range there is not

        const std::optional<double> typeA = typeAComponent(readings, range);
        std::vector<double> counted;
        if (typeA) result(TypeAComponent) = componentText(*typeA);
        if (resolution && *resolution >= 0) {
            const double fromResolution = resolutionComponent(*resolution, range);
            result(ResolutionComponent) = componentText(fromResolution);
            // The repeatability and the resolution describe the same scatter:
            // the larger counts, the other is shown but left out.
            if (typeA) {
                // On a tie the resolution counts as not larger, so the Type A component is kept
                // and the resolution one is left out.
                const bool resolutionLarger = fromResolution > *typeA;
                out_.note = std::string(kSameScatter) +
                            std::string(resolutionLarger ? kTypeALeftOut : kResolutionLeftOut);
                counted.push_back(resolutionLarger ? fromResolution : *typeA);
            } else {
                counted.push_back(fromResolution);
            }
        } else if (typeA) {
            counted.push_back(*typeA);
        }
        // This note never overwrites the same-scatter note, which needs a Type A component; with
        // no readings at all fault_ already says why.
        if (!typeA && countEntered(readings) == 1) out_.note = kNoTypeA;

        if (!standard || !(*standard >= 0) || !(k > 0)) return;
        const double fromStandard = standardComponent(*standard, k, range);
        result(StandardComponent) = componentText(fromStandard);
        counted.push_back(fromStandard);
        const double combined = combinedUncertainty(counted);
        result(Combined) = componentText(combined);
        if (!std::isfinite(combined)) return;
        // k = 2 stands for U95.
        expanded_ = DecimalMagnitude::shownFigure(static_cast<double>(Extended{combined} * 2))
                        .roundedUp(kExpandedDigits);
        // The combined value is doubled and rounded up to two digits: 0.1234 gives 0.2468 and then
        // 0.25, and a U95 of 0.2 is shown as "0.20".
        result(Expanded) = expanded_->text(kExpandedDigits);
    }

    // JJF 1094: on the MPEV alone when U95 ≤ MPEV/3, else in zones.
    Zone decide(const DecimalMagnitude& error, const DecimalMagnitude& limit,
                const DecimalMagnitude& expanded) {
        Zone zone = Zone::Undecided;
        // U95 ≤ MPEV/3 is tested as 3·U95 ≤ MPEV, so no division leaves the decimals: MPEV 0.3
        // with U95 0.1 takes the limit rule.
        if (expanded.times(3) <= limit) {
            out_.rule = kRuleOnLimit;
            zone = error <= limit ? Zone::Conforms : Zone::DoesNotConform;
        } else {
            out_.rule = kRuleInZones;
            // With MPEV 1.0 and U95 0.5, |ΔC| = 0.5 conforms, 1.5 does not and 0.8 stays
            // undecided; both edges belong to the decided zones.
            if (error + expanded <= limit) {
                zone = Zone::Conforms;
            } else if (error >= limit + expanded) {
                zone = Zone::DoesNotConform;
            }
        }
        result(IndicationErrorVerdict) = zone == Zone::Conforms         ? kConforms
                                         : zone == Zone::DoesNotConform ? kDoesNotConform
                                                                        : kUndecided;
        return zone;
    }

    const InputTexts& in_;
    ConformityJudgement& out_;
    std::optional<std::string> fault_;
    std::optional<DecimalMagnitude> expanded_;
};

// S_r, ΔZ or ΔS against its limit.
std::string verdictAgainst(const Limit& limit, const std::string& shown,
                           std::optional<std::string> fault) {
    // Past a blank limit, a fault of the quantity outranks a fault of its limit, and a result text
    // that is no finite number is quoted back.
    if (!limit.given) return {};
    if (fault) return *fault;
    if (limit.fault) return *limit.fault;
    const auto value = shownMagnitude(shown);
    if (!value) return cannotJudge("结果为" + shown);
    return withinLimit(*value, limit.value);
}

}  // namespace

ConformityJudgement judgeConformity(std::span<const std::string> inputs) {
    const InputTexts in(inputs);
    ConformityJudgement out;
    out.results.resize(static_cast<std::size_t>(ConformityResult::kCount));
    const auto result = [&out](ConformityResult box) -> std::string& {
        return out.results[static_cast<std::size_t>(box)];
    };

    IndicationErrorJudgement(in, out).judge();

    const std::vector<std::string> repeatabilityPage =
        in.texts(kRepeatability, boxCounts(Calculation::Repeatability).inputs);
    result(Repeatability) = resultTexts(Calculation::Repeatability, repeatabilityPage)[1];
    // The repeatability needs two entered readings on its page; with fewer its verdict reports
    // 读数不足 whenever a limit is given.
    const bool tooFewReadings =
        countEntered(in.readings(kRepeatability, boxCounts(Calculation::Repeatability).inputs)) < 2;
    result(RepeatabilityVerdict) = verdictAgainst(
        limitOf(in.reading(kOwn + RepeatabilityLimit), "限值"), result(Repeatability),
        tooFewReadings ? std::optional(cannotJudge("读数不足")) : std::nullopt);

    const std::vector<std::string> driftPage =
        in.texts(kDrift, boxCounts(Calculation::ZeroSpanDrift).inputs);
    const std::vector<std::string> drifts = resultTexts(Calculation::ZeroSpanDrift, driftPage);
    // One range serves both drifts, so a bad R gives both verdicts the same fault.
    const auto driftFault = rangeFault(in.number(kDriftRange));
    result(ZeroDrift) = drifts[0];
    result(SpanDrift) = drifts[1];
    result(ZeroDriftVerdict) =
        verdictAgainst(limitOf(in.reading(kOwn + ZeroDriftLimit), "限值"), drifts[0], driftFault);
    result(SpanDriftVerdict) =
        verdictAgainst(limitOf(in.reading(kOwn + SpanDriftLimit), "限值"), drifts[1], driftFault);
    return out;
}

}  // namespace tessaril
