// Runs a job in a process of its own and tells what it cost.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Cost {
    /// Processor time, the system's included, of all the job's threads.
    double seconds = 0;
    /// Time on the clock, which is what threads shorten.
    double clock = 0;
    long megabytes = 0;
    /// Of a report printed as text.
    long lines = 0;
};

using Job = std::function<void()>;

constexpr int kMostRuns = 3;

/// Raises when the job fails, naming it by `what`.
Cost MeasureOnce(const std::string& what, const Job& job);
/// The fastest of up to `mostRuns` runs, since whatever else the machine does can only add time. A long job runs less often.
Cost Measure(const std::string& what, const Job& job, int mostRuns = kMostRuns);

/// Measures `relatorio print` from the books at `location`, a file or a URI, into a file in `folder`, and removes the file.
/// Raises when nothing is printed.
Cost MeasureReport(const std::string& name, const std::string& location, const std::filesystem::path& folder,
                   const std::string& extension, const std::vector<std::string>& options, int mostRuns = kMostRuns);

}  // namespace bench
