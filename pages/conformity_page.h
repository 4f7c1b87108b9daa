// Page 5, "符合性判定": judges what the indication error, repeatability and
// drift pages show against the instrument's limits, with the uncertainty
// budget that decides the indication error's zones.
#pragma once

#include <array>

#include "pages/page_tables.h"

namespace tessaril::conformity_page {

// Click handler of the page's "判定" button: computes the other pages'
// results from their boxes as their "计算" would, then judges them.
void computeConformity(QWidget& window);

// The rows other code refers to; each is also a row of the page's table.
// Its own input boxes, in the judgement's order.
inline constexpr std::array kInputBoxes{
    inputBox("判定_最大允许误差", "判定_分组框1", {120, 22, 64, 26}, "最大允许误差 MPEV ±"),
    inputBox("判定_标准器不确定度", "判定_分组框1", {120, 54, 64, 26}, "标准器扩展不确定度 U"),
    inputBox("判定_包含因子", "判定_分组框1", {120, 86, 64, 26}, "包含因子 k"),
    inputBox("判定_分辨力", "判定_分组框1", {120, 118, 64, 26}, "分辨力 δ"),
    inputBox("判定_重复性限", "判定_分组框2", {120, 20, 64, 26}, "重复性限"),
    inputBox("判定_零点漂移限", "判定_分组框2", {120, 47, 64, 26}, "零点漂移限"),
    inputBox("判定_量程漂移限", "判定_分组框2", {120, 74, 64, 26}, "量程漂移限"),
};

// The result boxes, in the judgement's order.
inline constexpr std::array kResultBoxes{
    resultBox("判定_示值误差", "判定_分组框1", {296, 22, 76, 26}, "示值误差△C"),
    resultBox("判定_A类分量", "判定_分组框1", {296, 52, 76, 26}, "A类分量 uA"),
    resultBox("判定_标准器分量", "判定_分组框1", {296, 82, 76, 26}, "标准器分量 uB"),
    resultBox("判定_分辨力分量", "判定_分组框1", {296, 112, 76, 26}, "分辨力分量 uB"),
    resultBox("判定_合成标准不确定度", "判定_分组框1", {296, 142, 76, 26}, "合成标准不确定度 uc"),
    resultBox("判定_扩展不确定度", "判定_分组框1", {296, 172, 76, 26}, "扩展不确定度 U95"),
    resultBox("判定_示值误差结论", "判定_分组框1", {392, 38, 176, 26}, "示值误差结论"),
    resultBox("判定_重复性", "判定_分组框2", {296, 20, 76, 26}, "重复性 Sr"),
    resultBox("判定_重复性结论", "判定_分组框2", {392, 20, 176, 26}, "重复性结论"),
    resultBox("判定_零点漂移", "判定_分组框2", {296, 47, 76, 26}, "零点漂移△Z"),
    resultBox("判定_零点漂移结论", "判定_分组框2", {392, 47, 176, 26}, "零点漂移结论"),
    resultBox("判定_量程漂移", "判定_分组框2", {296, 74, 76, 26}, "量程漂移△S"),
    resultBox("判定_量程漂移结论", "判定_分组框2", {392, 74, 176, 26}, "量程漂移结论"),
};

inline constexpr ButtonRow kJudgeButton =
    button("判定_按钮", "判定_分组框1", {64, 186, 96, 34}, "判定", kSong16Bold, computeConformity);

// The decision rule and the component left out, written by the handler.
inline constexpr TransparentLabelRow kRuleText = transparentLabel(
    "判定_规则说明", "判定_分组框1", {392, 130, 176, 94}, "", {.font = kSong12, .wrap = true});
inline constexpr ZoneChartRow kZoneChart =
    zoneChart("判定_区间图", "判定_分组框1", {392, 68, 176, 60});

const PageTable& page();

}  // namespace tessaril::conformity_page
