// The standard uncertainty components of an indication error (JJF 1059.1),
// each in percent of the range R, as the indication error itself is.
#pragma once

#include <optional>
#include <span>

#include "core/formulas.h"

namespace tessaril {

// Type A: s / √n of the entered readings, whose mean the indication error
// uses; nothing below two readings.
std::optional<double> typeAComponent(std::span<const Reading> readings, double range);

// Type B from the standard's certificate: U_s / k.
double standardComponent(double expandedUncertainty, double coverageFactor, double range);

// Type B from the instrument's resolution δ, a rectangular distribution of
// half-width δ/2: δ / (2√3).
double resolutionComponent(double resolution, double range);

// u_c = √(Σ u²) of the components counted.
double combinedUncertainty(std::span<const double> components);

}  // namespace tessaril
