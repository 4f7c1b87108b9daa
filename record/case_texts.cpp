/*
 * Turns a reference case and its outcome into the bilingual lines a record shows: the texts typed,
 * the results expected, the results obtained and one reason per difference. The box names come
 * from the calculation's calculator. A box index past that calculator's boxes is still named, by
 * its 1-based place, so no index is dropped.
 */
#include "record/case_texts.h"

#include "pages/calculators.h"

namespace tessaril {

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Wraps the text in curly Chinese quotes, so that an empty or space-only text still shows up as
// “”.
QString quoted(const QString& text) { return u'“' + text + u'”'; }

// The index is checked against the calculator's input count before inputBoxName is asked for a
// name. Otherwise box 4 of a three-input calculation gives "第 5 个输入（无此框 no such box）".
QString inputName(const ReferenceCase& reference, std::size_t box) {
    const auto inputs = calculatorFor(reference.calculation).inputs;
    if (box < inputs.size()) return inputBoxName(reference.calculation, box);
    return QStringLiteral("第 %1 个输入（无此框 no such box）").arg(box + 1);
}

QString resultName(const ReferenceCase& reference, std::size_t box) {
    const auto results = calculatorFor(reference.calculation).results;
    if (box < results.size()) return QString::fromUtf8(results[box].accessibleName);
    return QStringLiteral("第 %1 个结果（无此框 no such box）").arg(box + 1);
}

// Each difference kind becomes one sentence naming the box and quoting both sides. shown.value and
// obtained.value give an empty QString when the list is too short, so a missing display reads as
// “”.
QString reason(const CaseOutcome& outcome, const Difference& difference) {
    const ReferenceCase& reference = *outcome.reference;
    const std::size_t box = difference.box;
    switch (difference.kind) {
        case Difference::InputNotTaken:
            return QStringLiteral(
                       "%1：键入 typed %2，框中显示 the box shows %3，输入框未照样接受 "
                       "the box did not take the text as typed")
                .arg(inputName(reference, box), quoted(fromView(reference.inputs[box])),
                     quoted(outcome.shown.value(qsizetype(box))));
        case Difference::NoSuchInputBox:
            return QStringLiteral(
                       "第 %1 个输入 %2：此计算没有该输入框 the calculation has no "
                       "input box %1")
                .arg(box + 1)
                .arg(quoted(fromView(reference.inputs[box])));
        case Difference::NoSuchResultBox:
            return QStringLiteral(
                       "第 %1 个预期 %2：此计算没有该结果框 the calculation has no "
                       "result box %1")
                .arg(box + 1)
                .arg(quoted(fromView(reference.expected[box])));
        case Difference::ResultDiffers:
            return QStringLiteral(
                       "%1：预期 expected %2，实得 obtained %3，结果不同 the result "
                       "differs")
                .arg(resultName(reference, box), quoted(fromView(reference.expected[box])),
                     quoted(outcome.obtained.value(qsizetype(box))));
    }
    // Reached only by a kind the switch does not list, and then the reason is an empty string.
    return {};
}

// The place of the last text given; 0 when none is.
std::size_t lastGiven(std::span<const std::string_view> texts) {
    // Returns 0 both when nothing is given and when only the first text is, so callers still treat
    // box 0 as given: {"", "x", ""} gives 1, and all blank gives 0.
    std::size_t last = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].empty()) last = i;
    }
    return last;
}

}  // namespace

QString caseId(const ReferenceCase& reference) { return fromView(reference.id); }

QStringList typedTexts(const ReferenceCase& reference) {
    QStringList texts;
    // Every slot up to kMostInputs is checked, so a text typed into a slot past the calculation's
    // inputs still appears under its fallback name.
    for (std::size_t box = 0; box < kMostInputs; ++box) {
        if (reference.inputs[box].empty()) continue;
        texts << inputName(reference, box) + u'=' + fromView(reference.inputs[box]);
    }
    // A case with every input blank still gets one line, so the record never shows an empty input
    // list.
    if (texts.isEmpty()) texts << QStringLiteral("（全部空白 all blank）");
    return texts;
}

QStringList expectedTexts(const ReferenceCase& reference) {
    QStringList texts;
    const std::size_t results = boxCounts(reference.calculation).results;
    const std::size_t last = lastGiven(reference.expected);
    for (std::size_t box = 0; box < kMostResults; ++box) {
        // A box is listed if it has text, or if it is within the calculation's result count and at
        // or before the last given text. With 3 results and {"", "2", ""}, box 0 shows as an empty
        // "name：", box 1 shows "2", and box 2 is skipped.
        if ((box >= results || box > last) && reference.expected[box].empty()) continue;
        texts << resultName(reference, box) + u'：' + fromView(reference.expected[box]);
    }
    return texts;
}

QStringList obtainedTexts(const CaseOutcome& outcome) {
    QStringList texts;
    const std::size_t expected = lastGiven(outcome.reference->expected);
    // Every obtained box is checked in order. Blanks are hidden only after the last expected
    // index, so a blank that contradicts an expected text stays visible.
    for (qsizetype box = 0; box < outcome.obtained.size(); ++box) {
        // Past the last text the case gives, a blank box says nothing more.
        if (std::size_t(box) > expected && outcome.obtained[box].isEmpty()) continue;
        texts << resultName(*outcome.reference, std::size_t(box)) + u'：' + outcome.obtained[box];
    }
    return texts;
}

// Gives one sentence per difference, in the outcome's order, and an empty list when the case
// matches.
QStringList reasons(const CaseOutcome& outcome) {
    QStringList sentences;
    for (const Difference& difference : outcome.differences) {
        sentences << reason(outcome, difference);
    }
    return sentences;
}

}  // namespace tessaril
