/*
 * Ties each calculation to the page-table rows it reads, writes and is started by, and works out
 * from those rows which tab a calculator sits on, which other tabs it depends on, and its name.
 * kCalculators is indexed by Calculation, and a compile-time check holds each entry to core's box
 * counts, so the order of each span matches what resultTexts takes and returns. Page lookups
 * search the tables by control name at run time. computeIn is the path a click takes: the texts
 * are read from the input boxes in order, worked out in the core, and written back to the result
 * boxes in order.
 */
#include "pages/calculators.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "controls/number_boxes.h"
#include "pages/average_page.h"
#include "pages/budget_page.h"
#include "pages/common_functions_page.h"
#include "pages/conformity_page.h"
#include "pages/indication_error_page.h"
#include "pages/page_tables.h"
#include "pages/repeatability_page.h"
#include "pages/zero_span_drift_page.h"

namespace tessaril {

namespace {

using enum Calculation;

namespace repeatability = repeatability_page;
namespace indication = indication_error_page;
namespace drift = zero_span_drift_page;
namespace average = average_page;
namespace functions = common_functions_page;
namespace conformity = conformity_page;

// The indication-error calculator reads its three readings, then the standard value, then the
// range.
constexpr std::array kIndicationInputs{indication::kReadingBoxes[0], indication::kReadingBoxes[1],
                                       indication::kReadingBoxes[2], indication::kStandardValueBox,
                                       indication::kRangeBox};
constexpr std::array kDriftInputs{drift::kZeroStartBox, drift::kZeroEndBox, drift::kSpanStartBox,
                                  drift::kSpanEndBox, drift::kRangeBox};

// The rows of several arrays, one after the other.
template <typename Row, std::size_t... sizes>
constexpr std::array<Row, (sizes + ...)> joined(const std::array<Row, sizes>&... parts) {
    // The fold copies each part at the running offset `next`, left to right, so the parts come out
    // joined in argument order and the size is the sum of theirs.
    std::array<Row, (sizes + ...)> all{};
    std::size_t next = 0;
    ((std::ranges::copy(parts, all.begin() + next), next += sizes), ...);
    return all;
}

// The judgement reads the other pages' boxes as their calculations do, then its own.
constexpr auto kConformityInputs =
    joined(kIndicationInputs, repeatability::kReadingBoxes, kDriftInputs, conformity::kInputBoxes);

constexpr std::array kRepeatabilityResults{repeatability::kMeanBox, repeatability::kDeviationBox};
constexpr std::array kIndicationResults{indication::kMeanBox, indication::kErrorBox};
constexpr std::array kDriftResults{drift::kZeroDriftBox, drift::kSpanDriftBox};
constexpr std::array kAverageResults{average::kSumBox, average::kMeanBox};

constexpr std::array kPowerInputs{functions::power::kBaseBox, functions::power::kExponentBox};
constexpr std::array kLogBaseInputs{functions::log_base::kBaseBox, functions::log_base::kValueBox};

// Gives a one-element span over a row; the row is a reference template parameter, so it has static
// storage and the span stays valid.
template <const auto& row>
constexpr std::span<const std::remove_cvref_t<decltype(row)>> one() {
    return {&row, 1};
}

// In the order of Calculation.
// clang-format off
constexpr Calculator kCalculators[] = {
    {Repeatability, repeatability::kReadingBoxes, kRepeatabilityResults,
     &repeatability::kComputeButton},
    {IndicationError, kIndicationInputs, kIndicationResults, &indication::kComputeButton},
    {ZeroSpanDrift, kDriftInputs, kDriftResults, &drift::kComputeButton},
    {SumAndMean, average::kReadingBoxes, kAverageResults, &average::kComputeButton},
    {Power, kPowerInputs, one<functions::power::kResultBox>(), &functions::power::kComputeButton},
    {SquareRoot, one<functions::square_root::kInputBox>(),
     one<functions::square_root::kResultBox>(), &functions::square_root::kComputeButton},
    {NaturalLog, one<functions::natural_log::kInputBox>(),
     one<functions::natural_log::kResultBox>(), &functions::natural_log::kComputeButton},
    {NaturalAntilog, one<functions::natural_antilog::kInputBox>(),
     one<functions::natural_antilog::kResultBox>(), &functions::natural_antilog::kComputeButton},
    {LogBase, kLogBaseInputs, one<functions::log_base::kResultBox>(),
     &functions::log_base::kComputeButton},
    {Conformity, kConformityInputs, conformity::kResultBoxes, &conformity::kJudgeButton},
    {Budget, budget_page::kInputs, budget_page::kResults, &budget_page::kEvaluateButton},
};
// clang-format on

// Every calculation once, in its place, with the boxes the core reads and writes.
static_assert(std::size(kCalculators) == kCalculationCount);
// The entry at each Calculation's index must name that calculation and have exactly the input and
// result counts boxCounts gives, so a misplaced or resized entry fails the build.
static_assert(std::ranges::all_of(kCalculations, [](Calculation calculation) {
    const Calculator& calculator = kCalculators[static_cast<std::size_t>(calculation)];
    const BoxCounts boxes = boxCounts(calculation);
    return calculator.calculation == calculation && calculator.inputs.size() == boxes.inputs &&
           calculator.results.size() == boxes.results;
}));

// The page's rows of one kind.
template <typename Row>
std::vector<const Row*> rowsOf(const PageTable& page) {
    std::vector<const Row*> rows;
    // std::get_if yields an address only when the variant holds Row, so rows of other kinds are
    // skipped and page order is kept.
    for (const ControlRow& row : page.rows) {
        if (const auto* kind = std::get_if<Row>(&row)) rows.push_back(kind);
    }
    return rows;
}

// The index of the page whose table holds the control of that name.
std::size_t pageHolding(std::string_view control) {
    // A linear search over every page's table on each call; the first page that holds the name
    // wins.
    const auto pages = calculationPages();
    const auto found = std::ranges::find_if(
        pages, [control](const PageTable* page) { return pageHolds(*page, control); });
    // A name found on no page is an error in the tables and is thrown as std::logic_error rather
    // than returned as an index.
    if (found == pages.end()) throw std::logic_error("a calculator's box or button is on no page");
    return static_cast<std::size_t>(found - pages.begin());
}

const PageTable& pageOf(Calculation calculation) {
    return *calculationPages()[calculatorPage(calculation)];
}

}  // namespace

const Calculator& calculatorFor(Calculation calculation) {
    return kCalculators[static_cast<std::size_t>(calculation)];
}

std::size_t calculatorPage(Calculation calculation) {
    // Found through the button's name, so a calculator whose input boxes lie on other pages still
    // belongs to its button's page.
    return pageHolding(calculatorFor(calculation).button->name);
}

std::vector<std::size_t> pagesReadFrom(std::size_t page) {
    std::vector<std::size_t> read;
    for (const Calculator& calculator : kCalculators) {
        // Only calculators started from this page count.
        if (pageHolding(calculator.button->name) != page) continue;
        for (const InputBoxRow& box : calculator.inputs) {
            const std::size_t holder = pageHolding(box.name);
            // Each other page is listed once, in the order its first box is met; for the
            // judgement, kConformityInputs gives the indication-error, repeatability and drift
            // pages in that order.
            if (holder != page && std::ranges::find(read, holder) == read.end()) {
                read.push_back(holder);
            }
        }
    }
    return read;
}

QString inputBoxName(Calculation calculation, std::size_t box) {
    const InputBoxRow& row = calculatorFor(calculation).inputs[box];
    const QString name = QString::fromUtf8(row.accessibleName);
    const std::size_t page = pageHolding(row.name);
    // A box on the calculator's own page keeps its bare name; otherwise the holding page's tab
    // text and " · " go before it.
    if (page == calculatorPage(calculation)) return name;
    return QString::fromUtf8(calculationPages()[page]->tabText) + QStringLiteral(" · ") + name;
}

QString calculationName(Calculation calculation) {
    const PageTable& page = pageOf(calculation);
    QString name = QString::fromUtf8(page.tabText);
    // A page with one calculation is named by its tab alone.
    if (!page.calculationPerGroupBox) return name;
    // The group box title's first word: "求次方 Z＝X" names the calculator "求次方".
    const std::string_view groupBox = calculatorFor(calculation).button->parent;
    for (const GroupBoxRow* box : rowsOf<GroupBoxRow>(page)) {
        // Each group box of that name adds a part, so group box names must be unique on the page
        // for a single suffix.
        if (box->name == groupBox) {
            name += QStringLiteral(" · ") + QString::fromUtf8(box->title).section(u' ', 0, 0);
        }
    }
    return name;
}

std::vector<std::string> inputTextsIn(const QWidget& window, Calculation calculation) {
    std::vector<std::string> inputs;
    for (const InputBoxRow& box : calculatorFor(calculation).inputs) {
        // Texts are read in the calculator's input order, the order resultTexts expects.
        inputs.push_back(boxNamed(window, box.name).text().toStdString());
    }
    return inputs;
}

void showResultTextsIn(QWidget& window, Calculation calculation,
                       std::span<const std::string> results) {
    const auto boxes = calculatorFor(calculation).results;
    // Only as many texts are shown as there are both boxes and results: surplus texts are ignored
    // and surplus boxes keep their text.
    for (std::size_t i = 0; i < boxes.size() && i < results.size(); ++i) {
        writeBoxText(boxNamed(window, boxes[i].name), results[i]);
    }
}

void computeIn(QWidget& window, Calculation calculation) {
    showResultTextsIn(window, calculation,
                      resultTexts(calculation, inputTextsIn(window, calculation)));
}

}  // namespace tessaril
