// Runs a job in a process of its own and tells what it cost.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Cost {
    /// Processor time, the system's included. No job has a second thread, so on an idle machine this is the time on the clock.
    double seconds = 0;
    long megabytes = 0;
    /// Of a report printed as text.
    long lines = 0;
};

using Job = std::function<void()>;

/// Raises when the job fails, naming it by `what`.
Cost MeasureOnce(const std::string& what, const Job& job);
/// The fastest of a few runs, since whatever else the machine does can only add time. A long job runs less often.
Cost Measure(const std::string& what, const Job& job);

/// Measures `relatorio print` into a file beside the books, and removes the file. Raises when nothing is printed.
Cost MeasureReport(const std::string& name, const std::filesystem::path& books, const std::string& extension,
                   const std::vector<std::string>& options);

}  // namespace bench
