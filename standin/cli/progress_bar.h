// How far a run is, on one line of a terminal.
#pragma once

#include <ostream>

namespace standin {

/// It draws only when the percentage changes, and wipes its line when it ends.
class ProgressBar {
public:
    explicit ProgressBar(std::ostream& terminal) : terminal_{terminal} {}
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;
    ~ProgressBar();

    void Show(int current, int total);

private:
    static constexpr int kNothingShown = -1;

    std::ostream& terminal_;
    int percent_ = kNothingShown;
};

}  // namespace standin
