/*
 * Redraws a bar of 40 cells in place on one terminal line, and skips calls that leave the
 * percentage unchanged.
 */
#include "standin/cli/progress_bar.h"

#include <algorithm>
#include <string>

namespace standin {
namespace {

constexpr int kCells = 40;
constexpr char kWipeLine[] = "\r\033[K";

}  // namespace

ProgressBar::~ProgressBar() {
    if (percent_ != kNothingShown) terminal_ << kWipeLine << std::flush;
}

void ProgressBar::Show(int current, int total) {
    if (total <= 0) return;
    // Multiplies in 64 bits, so large counts cannot overflow. 1 of 3 gives 33%, hence 13 filled
    // cells.
    const auto percent = static_cast<int>(100LL * std::clamp(current, 0, total) / total);
    if (percent == percent_) return;
    percent_ = percent;

    const int done = percent * kCells / 100;
    const std::string bar = "[" + std::string(done, '#') + std::string(kCells - done, '.') + "] " + std::to_string(percent) + "%";
    terminal_ << kWipeLine + bar << std::flush;
}

}  // namespace standin
