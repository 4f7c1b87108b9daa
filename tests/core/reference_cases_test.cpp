// The reference cases through the core's own description of each
// calculation, on every platform built for, and the check that judges a
// case: each kind of difference is found, and only where it is.
#include "core/reference_cases.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/case_check.h"

using namespace tessaril;

namespace {

// Joins the texts with " | " between them for the failure message. The separator goes in only once
// the line is non-empty, so an empty first text adds none: {"", "2"} gives "2".
std::string joined(const std::vector<std::string>& texts) {
    std::string line;
    for (const std::string& text : texts) line += (line.empty() ? "" : " | ") + text;
    return line;
}

}  // namespace

// Each case is run as a user would run it. caseInputs keeps the texts for the calculation's own
// boxes, resultTexts gives what the result boxes would show, and caseDifferences must then find
// nothing. The trace names the failing case's id.
TEST(ReferenceCases, EachGivesItsExpectedTexts) {
    for (const ReferenceCase& reference : referenceCases()) {
        SCOPED_TRACE(reference.id);
        const std::vector<std::string> inputs = caseInputs(reference);
        const std::vector<std::string> obtained = resultTexts(reference.calculation, inputs);
        EXPECT_TRUE(caseDifferences(reference, inputs, obtained).empty())
            << "obtained " << joined(obtained);
    }
}

// calculationsWithoutCases lists each calculation that no case uses, so an empty list means every
// calculation has at least one reference case.
TEST(ReferenceCases, CoverEveryCalculation) {
    EXPECT_TRUE(calculationsWithoutCases(referenceCases()).empty());
}

TEST(ReferenceCases, IdsAreUnique) {
    std::set<std::string_view> ids;
    for (const ReferenceCase& reference : referenceCases()) {
        // insert reports false for an id already seen, and that id is printed with the failure.
        EXPECT_TRUE(ids.insert(reference.id).second) << reference.id;
    }
}

TEST(CaseCheck, NamesACalculationWithoutCases) {
    constexpr ReferenceCase kAllButLogBase[] = {
        {"R", Calculation::Repeatability, {}, {}, ""},
        {"E", Calculation::IndicationError, {}, {}, ""},
        {"D", Calculation::ZeroSpanDrift, {}, {}, ""},
        {"A", Calculation::SumAndMean, {}, {}, ""},
        {"P", Calculation::Power, {}, {}, ""},
        {"S", Calculation::SquareRoot, {}, {}, ""},
        {"L", Calculation::NaturalLog, {}, {}, ""},
        {"X", Calculation::NaturalAntilog, {}, {}, ""},
        {"J", Calculation::Conformity, {}, {}, ""},
        {"B", Calculation::Budget, {}, {}, ""},
    };
    // Ten cases, one for each calculation except LogBase, leave exactly LogBase. No cases at all
    // leave every one of the kCalculationCount calculations.
    EXPECT_EQ(calculationsWithoutCases(kAllButLogBase),
              std::vector<Calculation>{Calculation::LogBase});
    EXPECT_EQ(calculationsWithoutCases({}).size(), kCalculationCount);
}

// Each case wrong in one way only: the check finds that difference and no other.
struct WrongCase {
    ReferenceCase reference;
    std::vector<std::string> shown;     // what the input boxes showed
    std::vector<std::string> obtained;  // what the result boxes showed
    // The differences caseDifferences must return. Each is a kind with the zero-based index of the
    // box it concerns, and the list is empty for a case that matches.
    std::vector<Difference> want;
};

TEST(CaseCheck, FindsEachDifferenceInItsBox) {
    using enum Calculation;
    // Blank shown boxes past the reference's inputs are no difference. Power has two input boxes,
    // so a third reference input is NoSuchInputBox at 2, and a case shown with only one box is
    // InputNotTaken at 1. A matching result does not hide a changed input.
    const WrongCase kCases[] = {
        {{"matches", SumAndMean, {"1", "", "2"}, {"3.00", "1.50"}, ""},
         {"1", "", "2", "", "", "", "", "", "", ""},
         {"3.00", "1.50"},
         {}},
        {{"second result", SumAndMean, {"1", "2"}, {"3.00", "1.51"}, ""},
         {"1", "2", "", "", "", "", "", "", "", ""},
         {"3.00", "1.50"},
         {{Difference::ResultDiffers, 1}}},
        {{"filter changed the text", SquareRoot, {"1e4"}, {"3.741657386774"}, ""},
         {"14"},
         {"3.741657386774"},
         {{Difference::InputNotTaken, 0}}},
        {{"input for a third box", Power, {"2", "10", "5"}, {"1024"}, ""},
         {"2", "10"},
         {"1024"},
         {{Difference::NoSuchInputBox, 2}}},
        {{"second result expected", SquareRoot, {"16"}, {"4", "4"}, ""},
         {"16"},
         {"4"},
         {{Difference::NoSuchResultBox, 1}}},
        {{"box left out", Power, {"2", "10"}, {"1024"}, ""},
         {"2"},
         {"1024"},
         {{Difference::InputNotTaken, 1}}},
    };
    for (const WrongCase& c : kCases) {
        SCOPED_TRACE(c.reference.id);
        // The whole list is compared, so a difference found besides the wanted one fails the case
        // too.
        EXPECT_EQ(caseDifferences(c.reference, c.shown, c.obtained), c.want);
    }
}

TEST(CaseCheck, CaseInputsAreTheCalculationsBoxes) {
    const ReferenceCase reference{"", Calculation::Power, {"2", "10", "5"}, {}, ""};
    // caseInputs keeps only as many texts as Power has input boxes: {"2", "10", "5"} becomes {"2",
    // "10"}.
    EXPECT_EQ(caseInputs(reference), (std::vector<std::string>{"2", "10"}));
}
