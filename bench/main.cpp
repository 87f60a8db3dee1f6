// Prints the time and peak memory of reports and providers on a million entries. The unit of time is a *scan*: reading every
// row of LCTOCTB once through SQLite, in the same run, so that figures from different machines compare.
//
//     benchmark FOLDER [TEXT]     keeps its files in FOLDER; runs only the cases whose title or name holds TEXT
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "bench/cases.h"
#include "host/modules.h"
#include "standin/adapters/databases.h"
#include "standin/core/session.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

struct Cost {
    double seconds;
    long megabytes;
};

/// In a process of its own, so that the peak memory is the job's alone.
Cost MeasureOnce(const std::function<void()>& job) {
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        job();
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) < 0 || status != 0) throw EErro{"A step of the benchmark failed."};
    constexpr long kilobytesPerMegabyte = 1024;
    return {std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count(),
            usage.ru_maxrss / kilobytesPerMegabyte};
}

/// The fastest of a few runs, since whatever else the machine does can only add time. A long job runs once.
Cost Measure(const std::function<void()>& job) {
    constexpr int runs = 3;
    constexpr double longSeconds = 10;
    Cost best = MeasureOnce(job);
    for (int run = 1; run < runs && best.seconds < longSeconds; ++run)
        best = std::ranges::min(best, MeasureOnce(job), {}, &Cost::seconds);
    return best;
}

/// Keeps books that are newer than the scripts that make them.
void Generate(const fs::path& books) {
    const fs::path scripts = fs::path{SOURCE_ROOT} / "database";
    const fs::path filling = fs::path{SOURCE_ROOT} / "bench" / "books.sql";
    const auto changed = std::max(fs::last_write_time(scripts / "schema.sql"), fs::last_write_time(filling));
    if (fs::exists(books) && fs::last_write_time(books) > changed) return;

    std::puts("Generating 1,000,000 entries over 2,000 accounts...");
    const std::string draft = books.string() + ".draft";
    fs::remove(draft);
    MeasureOnce([&] {
        std::ifstream script{filling};
        standin::CreateDatabase(draft, scripts, standin::Contents::Schema)->Execute({std::istreambuf_iterator{script}, {}});
    });
    fs::rename(draft, books);
}

/// Straight on SQLite's interface, so that no code of ours is part of the yardstick. The process ends right after.
void Scan(const fs::path& books) {
    sqlite3* database = nullptr;
    sqlite3_stmt* rows = nullptr;
    sqlite3_open_v2(books.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (sqlite3_prepare_v2(database, "select * from LCTOCTB", -1, &rows, nullptr) != SQLITE_OK)
        throw EErro{sqlite3_errmsg(database)};
    const int columns = sqlite3_column_count(rows);
    while (sqlite3_step(rows) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column) {
            switch (sqlite3_column_type(rows, column)) {
                case SQLITE_INTEGER: sqlite3_column_int64(rows, column); break;
                case SQLITE_FLOAT: sqlite3_column_double(rows, column); break;
                case SQLITE_TEXT: sqlite3_column_text(rows, column); break;
            }
        }
    }
}

std::vector<std::string> ParamsOf(const Case& measured) {
    std::vector<std::string> params{"pCodigoEmpresa=1"};
    if (!measured.from.empty()) params.push_back("pDataInicial=" + measured.from);
    if (!measured.to.empty()) params.push_back("pDataFinal=" + measured.to);
    params.insert(params.end(), measured.params.begin(), measured.params.end());
    return params;
}

void Print(const Case& report, const fs::path& books) {
    std::vector<std::string> words{
        COMMAND, "print", report.name, "--db", books, "-o", books.parent_path() / (report.name + report.extension)};
    for (const auto& param : ParamsOf(report)) words.insert(words.end(), {"-p", param});
    std::vector<char*> arguments;
    for (auto& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execv(COMMAND, arguments.data());
    throw EErro{"Cannot run " COMMAND "."};
}

void RunProvider(const Case& provider, const fs::path& books) {
    const auto database = standin::OpenDatabase(books);
    const standin::Session session{*database};
    const auto module = CriarDMNovo<TnDMPowerParam>(provider.name);
    for (const auto& param : ParamsOf(provider)) {
        const auto equals = param.find('=');
        module->Params().SetValues(param.substr(0, equals), param.substr(equals + 1));
    }
    module->Processar();
}

void ShowLine(const Case& measured, Cost cost, Cost scan) {
    const double scans = cost.seconds / scan.seconds;
    std::printf("%-34s %8.2f %7.2f %7ld  ", measured.title.c_str(), cost.seconds, scans, cost.megabytes);
    if (measured.scans > 0) std::printf(" %g scans%s", measured.scans, scans > measured.scans ? " (missed)" : "");
    if (measured.megabytes > 0) std::printf(" %d MB%s", measured.megabytes, cost.megabytes > measured.megabytes ? " (missed)" : "");
    std::puts("");
}

void Run(const fs::path& folder, const std::string& only) {
    fs::create_directories(folder);
    const fs::path books = folder / "books.db";
    Generate(books);

    const Cost scan = Measure([&] { Scan(books); });
    std::printf("%-34s %8s %7s %7s   %s\n", "", "seconds", "scans", "MB", "aim");
    ShowLine({.title = "Scan"}, scan, scan);
    const auto show = [&](const std::vector<Case>& cases, auto job) {
        for (const Case& each : cases)
            if ((each.title + " " + each.name).find(only) != std::string::npos)
                ShowLine(each, Measure([&] { job(each, books); }), scan);
    };
    show(providers, RunProvider);
    show(reports, Print);
}

}  // namespace
}  // namespace bench

int main(int count, char** arguments) {
    try {
        if (count < 2) throw EErro{"Usage: benchmark FOLDER [TEXT]"};
        bench::Run(arguments[1], count > 2 ? arguments[2] : "");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
