// The value axis of a chart.
#pragma once

#include <string>
#include <vector>

#include "standin/adapters/pdf_canvas.h"

namespace standin {

/// Runs between round values and always holds zero, so that heights compare truly.
class ValueScale {
public:
    /// With as many ticks as suit a plot of about that height.
    ValueScale(const std::vector<TSerie>& series, double height);

    std::vector<double> Ticks() const;
    std::string Label(double tick) const;
    double Y(double value, const Area& plot) const;

private:
    double step_ = 1;
    // In steps from zero.
    int first_ = 0;
    int last_ = 1;
};

}  // namespace standin
