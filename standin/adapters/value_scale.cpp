/*
 * Chooses a round step from the range of the values and the height of the plot, and places values
 * on the axis. The constructor fixes the step and the two end ticks as multiples of it; Ticks,
 * Label and Y only read them.
 */
#include "standin/adapters/value_scale.h"

#include <algorithm>
#include <cmath>

#include "host/format.h"

namespace standin {
namespace {

constexpr double kTickSpacing = 24;
constexpr double kFewestSteps = 2;
constexpr double kMostSteps = 10;
constexpr double kNothing = 1e-6;

// Rounds up to 1, 2, 5 or 10 times a power of ten: 46 becomes 50. The logarithm needs an argument
// above zero.
double RoundStep(double least) {
    const double magnitude = std::pow(10, std::floor(std::log10(least)));
    for (const int factor : {1, 2, 5})
        if (factor * magnitude >= least) return factor * magnitude;
    return 10 * magnitude;
}

}  // namespace

ValueScale::ValueScale(const std::vector<TSerie>& series, double height) {
    double low = 0, high = 0;
    for (const TSerie& one : series) {
        for (const TSerie::TPonto& point : one.pontos) {
            if (!std::isfinite(point.valor)) continue;
            low = std::min(low, point.valor);
            high = std::max(high, point.valor);
        }
    }
    // With no values, or only zeros, the axis keeps its defaults, 0 to 1, and Y has a range to
    // divide by.
    if (high - low < kNothing) return;
    step_ = RoundStep((high - low) / std::clamp(height / kTickSpacing, kFewestSteps, kMostSteps));
    // The small slack keeps a rounding error in the quotient from adding an empty step.
    first_ = static_cast<int>(std::floor(low / step_ + kNothing));
    last_ = static_cast<int>(std::ceil(high / step_ - kNothing));
}

std::vector<double> ValueScale::Ticks() const {
    std::vector<double> ticks;
    for (int tick = first_; tick <= last_; ++tick) ticks.push_back(tick * step_);
    return ticks;
}

std::string ValueScale::Label(double tick) const {
    if (step_ >= 1) return FormatFloat("#,##0", tick);
    // A step of 0.005 gives three decimals; 0.2 would need one but gets two.
    const int decimals = static_cast<int>(std::ceil(-std::log10(step_) - kNothing));
    return FormatFloat("#,##0." + std::string(std::max(decimals, 2), '0'), tick);
}

double ValueScale::Y(double value, const Area& plot) const {
    return plot.bottom - (value / step_ - first_) / (last_ - first_) * plot.Height();
}

}  // namespace standin
