// The judgement of the 符合性判定 page. The indication error is judged against
// its maximum permissible error (MPEV) by JJF 1094, with the expanded
// uncertainty U95 of a small JJF 1059.1 budget deciding between judging on the
// MPEV alone and judging in zones; the repeatability and the drifts are judged
// against their limits. Each quantity is judged as its own page shows it, so
// the value written into the record is the value judged.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/calculation.h"

namespace tessaril {

// Where each page's input boxes stand among the judgement's: the indication
// error page's, the repeatability page's and the drift page's, each in its
// own calculation's order, then the judgement page's own.
namespace conformity_input {
inline constexpr std::size_t kIndicationError = 0;
inline constexpr std::size_t kRepeatability =
    kIndicationError + boxCounts(Calculation::IndicationError).inputs;
inline constexpr std::size_t kDrift = kRepeatability + boxCounts(Calculation::Repeatability).inputs;
inline constexpr std::size_t kOwn = kDrift + boxCounts(Calculation::ZeroSpanDrift).inputs;

// The page's own boxes, from kOwn on.
enum Own : std::size_t {
    MaximumPermissibleError,  // % of R, meaning ±
    StandardUncertainty,      // U_s from the standard's certificate, in the reading's unit
    CoverageFactor,           // k of that certificate; blank reads 2
    Resolution,               // δ; blank: not counted
    RepeatabilityLimit,       // % ; blank: not judged
    ZeroDriftLimit,           // % of R
    SpanDriftLimit,           // % of R
    kOwnCount,
};
}  // namespace conformity_input

static_assert(conformity_input::kOwn + conformity_input::kOwnCount ==
              boxCounts(Calculation::Conformity).inputs);

// The result boxes, in box order.
enum class ConformityResult : std::size_t {
    IndicationError,  // ΔC as the indication error page shows it
    TypeAComponent,
    StandardComponent,
    ResolutionComponent,
    Combined,
    Expanded,
    IndicationErrorVerdict,
    Repeatability,  // S_r as its page shows it
    RepeatabilityVerdict,
    ZeroDrift,  // ΔZ as its page shows it
    ZeroDriftVerdict,
    SpanDrift,
    SpanDriftVerdict,
    kCount,
};
static_assert(static_cast<std::size_t>(ConformityResult::kCount) ==
              boxCounts(Calculation::Conformity).results);

// The judgement's zones of |ΔC|.
enum class Zone { Conforms, Undecided, DoesNotConform };

// What the page's drawing of the zones shows.
struct ZoneMarks {
    bool shown = false;  // only when the indication error was judged
    // U95 > MPEV/3: 待定 from MPEV − U95 to MPEV + U95 on either side;
    // otherwise 合格 up to the MPEV and 不合格 beyond.
    bool zones = false;
    double limit = 0;     // MPEV
    double expanded = 0;  // U95 as shown
    double error = 0;     // ΔC as shown, with its sign
    // The zone ΔC was judged in, exactly: the drawing places its mark on that
    // side of an edge it sits on.
    Zone errorZone = Zone::Conforms;
};

struct ConformityJudgement {
    std::vector<std::string> results;  // each result box's text, in box order
    std::string rule;  // the decision rule applied to the indication error, or why none was
    std::string note;  // which uncertainty component was left out, and why
    ZoneMarks marks;
};

// inputs: one text per input box, in the order above; boxes past its end
// read as blank.
ConformityJudgement judgeConformity(std::span<const std::string> inputs);

}  // namespace tessaril
