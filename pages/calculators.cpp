#include "pages/calculators.h"

#include <array>

#include "pages/average_page.h"
#include "pages/common_functions_page.h"
#include "pages/indication_error_page.h"
#include "pages/repeatability_page.h"
#include "pages/zero_span_drift_page.h"

namespace tessaril {

namespace {

namespace repeatability = repeatability_page;
namespace indication = indication_error_page;
namespace drift = zero_span_drift_page;
namespace average = average_page;
namespace functions = common_functions_page;

constexpr std::array kIndicationInputs{indication::kReadingBoxes[0], indication::kReadingBoxes[1],
                                       indication::kReadingBoxes[2], indication::kStandardValueBox,
                                       indication::kRangeBox};
constexpr std::array kDriftInputs{drift::kZeroStartBox, drift::kZeroEndBox, drift::kSpanStartBox,
                                  drift::kSpanEndBox, drift::kRangeBox};

constexpr std::array kRepeatabilityResults{repeatability::kMeanBox, repeatability::kDeviationBox};
constexpr std::array kIndicationResults{indication::kMeanBox, indication::kErrorBox};
constexpr std::array kDriftResults{drift::kZeroDriftBox, drift::kSpanDriftBox};
constexpr std::array kAverageResults{average::kSumBox, average::kMeanBox};

constexpr std::array kPowerInputs{functions::power::kBaseBox, functions::power::kExponentBox};
constexpr std::array kLogBaseInputs{functions::log_base::kBaseBox, functions::log_base::kValueBox};

template <const auto& row>
constexpr std::span<const std::remove_cvref_t<decltype(row)>> one() {
    return {&row, 1};
}

// In the order of Calculation.
// clang-format off
constexpr Calculator kCalculators[] = {
    {0, nullptr, repeatability::kReadingBoxes, kRepeatabilityResults,
     &repeatability::kComputeButton},
    {1, nullptr, kIndicationInputs, kIndicationResults, &indication::kComputeButton},
    {2, nullptr, kDriftInputs, kDriftResults, &drift::kComputeButton},
    {3, nullptr, average::kReadingBoxes, kAverageResults, &average::kComputeButton},
    {4, "求次方", kPowerInputs, one<functions::power::kResultBox>(),
     &functions::power::kComputeButton},
    {4, "求平方根", one<functions::square_root::kInputBox>(),
     one<functions::square_root::kResultBox>(), &functions::square_root::kComputeButton},
    {4, "求自然对数", one<functions::natural_log::kInputBox>(),
     one<functions::natural_log::kResultBox>(), &functions::natural_log::kComputeButton},
    {4, "求反自然对数", one<functions::natural_antilog::kInputBox>(),
     one<functions::natural_antilog::kResultBox>(), &functions::natural_antilog::kComputeButton},
    {4, "求通用对数", kLogBaseInputs, one<functions::log_base::kResultBox>(),
     &functions::log_base::kComputeButton},
};
// clang-format on

}  // namespace

const Calculator& calculatorFor(Calculation calculation) {
    return kCalculators[static_cast<std::size_t>(calculation)];
}

}  // namespace tessaril
