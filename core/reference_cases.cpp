#include "core/reference_cases.h"

namespace tessaril {

namespace {

using enum Calculation;

// Published values are quoted as their source gives them; "§n" is the section
// of docs/validation-cases.md that derives a case by hand in exact arithmetic.
constexpr std::string_view kNumAcc1 = "NIST StRD NumAcc1 认证值：均值 10000002，标准偏差 1";
constexpr std::string_view kTables = "数学用表，13 位有效数字";

// clang-format off
constexpr ReferenceCase kCases[] = {
    // Measurement repeatability: readings C1 to C6; mean, S_r in %.
    {"R1", Repeatability, {"10000001", "10000003", "10000002"}, {"10000002.00", "0.00"},
     kNumAcc1},
    {"R2", Repeatability, {"10.02", "10.01", "9.99", "10.00", "10.03", "10.01"},
     {"10.01", "0.14"}, "手算 §1：天平重复性，6 次读数"},
    {"R3", Repeatability, {"20.5", "", "20.7", "", "20.6", ""}, {"20.60", "0.49"},
     "手算 §2：空框不计数，除数 N − 1 = 2"},
    {"R4", Repeatability, {"7"}, {"7.00", "-1.#IND"}, "手算 §6：一个读数，N − 1 = 0"},
    {"R5", Repeatability, {}, {"-1.#IND", "-1.#IND"}, "手算 §6：空框"},

    // Indication error: C1 to C3, standard value, range R; mean, error in % of R.
    {"E1", IndicationError, {"50.2", "50.4", "50.1", "50.0", "150"}, {"50.23", "0.16"},
     "手算 §3：温度计示值误差"},
    {"E2", IndicationError, {"10.2", "", "", "10.0", "50"}, {"10.20", "0.40"},
     "手算 §3：空框不计数"},
    {"E3", IndicationError, {"10.2", "10.3", "10.1", "10.0", ""}, {"10.20", "1.#INF"},
     "手算 §6：量程为零"},

    // Zero and span drift: Z0, Zi, S0, Si, R; drifts in % of R.
    {"D1", ZeroSpanDrift, {"0.4", "1.1", "200.3", "202.6", "300"}, {"0.23", "0.53"},
     "手算 §4：分析仪零点与量程飘移"},
    {"D2", ZeroSpanDrift, {"0", "1", "50", "51", ""}, {"1.#INF", "-1.#IND"},
     "手算 §6：量程为零"},

    // Sum and mean: C1 to C10; sum, mean of the entered readings.
    {"A1", SumAndMean, {"10000001", "10000003", "10000002"}, {"30000006.00", "10000002.00"},
     kNumAcc1},
    {"A2", SumAndMean,
     {"12.5", "13.1", "", "12.8", "-0.4", "13.0", "12.9", "13.2", "12.7", "13.3"},
     {"103.10", "11.46"}, "手算 §5：十个框，一个空框，一个负数"},
    {"A3", SumAndMean, {}, {"0.00", "-1.#IND"}, "手算 §6：空框"},

    // Common functions, 13 significant digits.
    {"F1", SquareRoot, {"2"}, {"1.414213562373"}, kTables},
    {"F2", NaturalLog, {"2"}, {"0.6931471805599"}, kTables},
    {"F3", NaturalLog, {"10"}, {"2.302585092994"}, kTables},
    {"F4", NaturalAntilog, {"1"}, {"2.718281828459"}, kTables},
    {"F5", LogBase, {"2", "10"}, {"3.321928094887"}, kTables},
    {"F6", Power, {"2", "10"}, {"1024"}, "2¹⁰ = 1024"},
    {"F7", Power, {"10", "-3"}, {"0.001"}, "10⁻³ = 0.001"},
    {"F8", Power, {"-2", "3"}, {"-8"}, "(−2)³ = −8"},
    {"F9", Power, {"2", "0.5"}, {"1.414213562373"}, kTables},
    {"F10", Power, {"3", "2.5"}, {"15.58845726812"}, kTables},
    {"F11", LogBase, {"10", "1000"}, {"3"}, "log₁₀ 1000 = 3"},
    {"F12", SquareRoot, {"-1"}, {"-1.#IND"}, "手算 §6：负数开平方"},
    {"F13", NaturalLog, {}, {"-1.#INF"}, "手算 §6：空框读作 0，ln 0 = −∞"},
    {"F14", Power, {}, {"1"}, "手算 §6：空框读作 0，0⁰ = 1"},

    // The judgement: the indication error page's C1 to C3, standard value and
    // R; the repeatability page's C1 to C6; the drift page's Z0, Zi, S0, Si
    // and R; then MPEV, U_s, k, δ and the limits of S_r, ΔZ and ΔS. Results:
    // ΔC, u_A, u_B of the standard, u_B of the resolution, u_c, U95 and the
    // verdict; S_r and its verdict; ΔZ, ΔS and theirs.
    {"J1", Conformity,
     {"50.2", "50.4", "50.1", "50.0", "150", "", "", "", "", "", "", "", "", "", "", "",
      "1.0", "0.5", "", "0.1"},
     {"0.16", "0.0588", "0.167", "0.0192", "0.177", "0.36", "合格", "-1.#IND", "", "-1.#IND",
      "", "-1.#IND", ""},
     "手算 §7.1：分区判定，分辨力分量未计入"},
    {"J2", Conformity,
     {"50.2", "50.4", "50.1", "50.0", "150", "", "", "", "", "", "", "", "", "", "", "",
      "0.5", "0.5", "", "0.1"},
     {"0.16", "0.0588", "0.167", "0.0192", "0.177", "0.36", "待定", "-1.#IND", "", "-1.#IND",
      "", "-1.#IND", ""},
     "手算 §7.1：MPEV − U95 < |△C| < MPEV + U95"},
    {"J3", Conformity,
     {"50.2", "50.4", "50.1", "50.0", "150", "", "", "", "", "", "", "", "", "", "", "",
      "1.0", "0.5", "2", "1"},
     {"0.16", "0.0588", "0.167", "0.192", "0.255", "0.51", "合格", "-1.#IND", "", "-1.#IND",
      "", "-1.#IND", ""},
     "手算 §7.2：分辨力分量大于 A 类分量，A 类分量未计入"},
    {"J4", Conformity,
     {"100.1", "", "", "100", "100", "", "", "", "", "", "", "", "", "", "", "",
      "0.3", "0.2", "2"},
     {"0.10", "", "0.100", "", "0.100", "0.20", "合格", "-1.#IND", "", "-1.#IND", "", "-1.#IND",
      ""},
     "手算 §7.3：|△C| = MPEV − U95"},
    {"J5", Conformity,
     {"100.5", "", "", "100", "100", "", "", "", "", "", "", "", "", "", "", "",
      "0.3", "0.2", "2"},
     {"0.50", "", "0.100", "", "0.100", "0.20", "不合格", "-1.#IND", "", "-1.#IND", "",
      "-1.#IND", ""},
     "手算 §7.3：|△C| = MPEV + U95"},
    {"J6", Conformity,
     {"100.6", "", "", "100", "100", "", "", "", "", "", "", "", "", "", "", "",
      "0.6", "0.2", "2"},
     {"0.60", "", "0.100", "", "0.100", "0.20", "合格", "-1.#IND", "", "-1.#IND", "",
      "-1.#IND", ""},
     "手算 §7.3：U95 = MPEV/3，|△C| = MPEV"},
    {"J7", Conformity,
     {"", "", "", "", "", "10.02", "10.01", "9.99", "10.00", "10.03", "10.01", "0.4", "1.1",
      "200.3", "202.6", "300", "", "", "", "", "0.14", "0.2", "0.53"},
     {"-1.#IND", "", "", "", "", "", "", "0.14", "合格", "0.23", "不合格", "0.53", "合格"},
     "手算 §7.4：重复性与漂移按显示值对照限值"},
    {"J8", Conformity,
     {"10.2", "10.3", "10.1", "10.0", "", "7", "", "", "", "", "", "0", "1", "50", "51", "",
      "1", "0.5", "", "", "1", "1", "1"},
     {"1.#INF", "", "", "", "", "", "无法判定：无量程R", "-1.#IND", "无法判定：读数不足",
      "1.#INF", "无法判定：无量程R", "-1.#IND", "无法判定：无量程R"},
     "手算 §7.5：无法判定"},
};
// clang-format on

}  // namespace

std::span<const ReferenceCase> referenceCases() { return kCases; }

}  // namespace tessaril
