// Forks, waits, and reads the child's use of resources.
#include "bench/measure.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "host/errors.h"

namespace bench {
namespace {

// Runs each job in a forked child and takes its cost from what the kernel reports when the child
// is reaped. MeasureReport builds a command line, Measure repeats the job and keeps the cheapest
// run, and MeasureOnce does the forking, so memory is counted for each run separately. A child
// that ends with anything but success becomes an exception in the parent.
constexpr double kEnoughSeconds = 40;

long CountLines(const std::filesystem::path& file) {
    std::ifstream text{file};
    long lines = 0;
    for (std::string line; std::getline(text, line);) ++lines;
    return lines;
}

double Seconds(timeval time) { return time.tv_sec + time.tv_usec / 1e6; }

/// The command's messages go to a file, where thousands of warnings do not bury the table.
void BecomeCommand(std::vector<std::string> words, const std::filesystem::path& messages) {
    std::vector<char*> arguments;
    for (auto& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // On success execv replaces the process and does not return, so the throw is reached only if
    // the redirection or the exec failed.
    if (std::freopen(messages.c_str(), "w", stderr)) execv(COMMAND, arguments.data());
    throw EErro{"Cannot run " COMMAND "."};
}

}  // namespace

Cost MeasureOnce(const std::string& what, const Job& job) {
    // Text still buffered at the fork would exist in both processes and could be printed twice.
    std::fflush(stdout);
    const auto began = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        job();
        // Ends the child without running the parent's exit handlers or static destructors. A job
        // that throws does not get here.
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) < 0 || status != 0) throw EErro{what + " failed."};
    constexpr long kilobytesPerMegabyte = 1024;
    // Linux reports ru_maxrss in kilobytes.
    return {.seconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
            .clock = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(),
            .megabytes = usage.ru_maxrss / kilobytesPerMegabyte};
}

Cost Measure(const std::string& what, const Job& job, int mostRuns) {
    Cost best = MeasureOnce(what, job);
    // Repeats while the time spent, estimated from the best run, is under the threshold. At 15
    // seconds a job runs three times (15, then 30); at 25 it runs twice, since 50 is over.
    for (int runs = 1; runs < mostRuns && runs * best.seconds < kEnoughSeconds; ++runs)
        best = std::ranges::min(best, MeasureOnce(what, job), {}, &Cost::seconds);
    return best;
}

Cost MeasureReport(const std::string& name, const std::string& location, const std::filesystem::path& folder,
                   const std::string& extension, const std::vector<std::string>& options, int mostRuns) {
    const auto output = folder / (name + extension), messages = folder / (name + ".log");
    std::vector<std::string> words{COMMAND, "print", name, "--db", location, "-o", output};
    words.insert(words.end(), options.begin(), options.end());

    Cost cost = Measure(
        name + " (see " + messages.string() + ")", [&] { BecomeCommand(words, messages); }, mostRuns);
    if (extension == ".txt") cost.lines = CountLines(output);
    // remove returns false when the file does not exist, which means that the command succeeded
    // without writing any output.
    if (!remove(output)) throw EErro{name + " had nothing to print."};
    remove(messages);
    return cost;
}

}  // namespace bench
