// Page 2, "零点/量程飘移": the zero drift and the span drift in percent of the
// range.
#pragma once

#include "pages/page_tables.h"

namespace tessaril::zero_span_drift_page {

// Click handler of the page's "计算" button.
void computeZeroSpanDrift(QWidget& window);

// The rows other code refers to; each is also a row of the page's table.
inline constexpr InputBoxRow kZeroStartBox =
    inputBox("编辑框23", "分组框7", {120, 56, 112, 32}, "零点示值Z0");
inline constexpr InputBoxRow kZeroEndBox =
    inputBox("编辑框22", "分组框7", {120, 96, 112, 32}, "零点示值Zi");
inline constexpr InputBoxRow kSpanStartBox =
    inputBox("编辑框21", "分组框7", {120, 136, 112, 32}, "测量示值S0");
inline constexpr InputBoxRow kSpanEndBox =
    inputBox("编辑框20", "分组框7", {120, 176, 112, 32}, "测量示值Si");
inline constexpr InputBoxRow kRangeBox =
    inputBox("编辑框19", "分组框7", {120, 216, 112, 32}, "仪表量程R");
inline constexpr ResultBoxRow kZeroDriftBox =
    resultBox("编辑框17", "分组框6", {128, 56, 112, 32}, "零点飘移△Zi");
inline constexpr ResultBoxRow kSpanDriftBox =
    resultBox("编辑框16", "分组框6", {128, 104, 112, 32}, "量程飘移△Si");
inline constexpr ButtonRow kComputeButton =
    button("按钮4", "分组框6", {152, 192, 96, 40}, "计算", kSong16Bold, computeZeroSpanDrift);

const PageTable& page();

}  // namespace tessaril::zero_span_drift_page
