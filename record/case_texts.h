// How a reference case and its outcome read in the validation record and on
// the console: boxes named by their labels, and each difference as a sentence
// naming its box and its reason.
#pragma once

#include <QString>
#include <QStringList>

#include "record/case_outcome.h"

namespace tessaril {

QString caseId(const ReferenceCase& reference);

// "C1=10.02", one per text typed, blanks left out; a text for an input box
// the calculation lacks is listed too, by its place. "（全部空白）" when none.
QStringList typedTexts(const ReferenceCase& reference);
// "平均值 C：10.01", one per result box up to the last the case gives a text
// for (blank ones after it add nothing, as a budget's unused rows); an
// expected text for a result box the calculation lacks is listed too, by
// its place.
QStringList expectedTexts(const ReferenceCase& reference);
// What each result box showed, named as expectedTexts names them; blank
// boxes past the last text the case gives are left out.
QStringList obtainedTexts(const CaseOutcome& outcome);
// Why the case differs, one sentence per difference.
QStringList reasons(const CaseOutcome& outcome);

}  // namespace tessaril
