// The relatorio command while something else happens: a signal arrives, or another process posts entries.
#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstring>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/format.h"
#include "host/text.h"
#include "standin/adapters/databases.h"
#include "standin/adapters/sqlite.h"
#include "standin/cli/output.h"
#include "tests/standin/cli/command.h"
#include "tests/support/books.h"
#include "tests/support/printout.h"
#include "tests/support/server.h"

namespace cli {
namespace {

using standin::Access;
using testing::ElementsAre;

const std::string kPost =
    "insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB) ";

/// Enough entries on one day that each book takes seconds and hundreds of pages.
void AddBusyDay(const fs::path& books) {
    standin::OpenDatabase(books, Access::Write)
        ->Execute("with recursive N (I) as (select 1 union all select I + 1 from N where I < 40000) " + kPost +
                  "select 1, 1000000 + I, 1, '2025-06-02', 103, 303, 1 from N;"
                  "insert into LCTOGER (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CONTACTB, NATURLCTOCTB, CODIGOCENTROCUSTO, "
                  "VALORLCTOGER) select 1, CHAVELCTOCTB, DATALCTOCTB, 303, -1, 11, 1 from LCTOCTB where CHAVELCTOCTB > 1000000;"
                  "with recursive N (I) as (select 1 union all select I + 1 from N where I < 40000) "
                  "insert into CONCBANCLCTO (CODIGOEMPRESA, SEQ, CODIGOESTAB, CONTACTB, DATALCTOBANC, DESCRBANCO, NATURLCTO, "
                  "VALORLCTO) select 1, 1000000 + I, 1, 104, '2025-06-02', 'PIX', 1, 1 from N");
}

// The signal comes once the first pages are on the disk, with hundreds still to go.
TEST_F(Command, ARunStoppedAmongItsPagesKeepsTheEarlierFile) {
    AddBusyDay(folder_.Path() / "books.db");
    folder_.Write("a.pdf", "earlier");
    const std::string wait = R"sh( --db books.db -o a.pdf --export a.csv &
        while kill -0 $! && [ -z "$(find . -name '.*.tmp' -size +0)" ]; do sleep 0.01; done
    )sh";

    const std::pair<int, int> cases[] = {{SIGINT, 1}, {SIGTERM, kEndedBySignal + SIGTERM}, {SIGKILL, kEndedBySignal + SIGKILL}};
    // The books read their lines and write their export as they print.
    for (const std::string report : {"rlLedger", "rlJournal", "rlCostCenterLedger", "rlBankEntryStatement"})
        for (const auto& [signal, status] : cases) {
            SCOPED_TRACE(report + " " + strsignal(signal));
            const std::string start = "relatorio print " + report + wait;
            // Else the wait would take the draft that a killed run left for the new one's.
            for (const std::string& name : folder_.Names())
                if (name.starts_with('.')) fs::remove(folder_.Path() / name);
            EXPECT_EQ(Shell(start + "kill -" + std::to_string(signal) + " $!; wait $!").status, status);
            auto names = folder_.Names();
            // A killed process cannot remove its hidden drafts.
            if (signal == SIGKILL) std::erase_if(names, [](const std::string& name) { return name.starts_with('.'); });
            EXPECT_THAT(names, ElementsAre("a.pdf", "books.db"));
            EXPECT_EQ(folder_.Read("a.pdf"), "earlier");
        }

    // The next run into the folder removes them, but not the draft of a run that still writes.
    EXPECT_EQ(Shell("flock .relatorio-1.tmp sleep 2 & while [ ! -e .relatorio-1.tmp ]; do sleep 0.01; done\n"
                    "relatorio print rlTrialBalances --db books.db -o b.txt")
                  .status,
              0);
    EXPECT_THAT(folder_.Names(), ElementsAre(".relatorio-1.tmp", "a.pdf", "b.txt", "books.db"));

    // A draft is locked before it takes a draft's name. One that was never locked is of a run that is starting, unless it is old.
    EXPECT_EQ(Shell("while ! flock -n .relatorio-1.tmp true; do sleep 0.05; done\n"
                    "touch .relatorio-2.new && touch -d '2 minutes ago' .relatorio-3.new && "
                    "relatorio print rlTrialBalances --db books.db -o b.txt")
                  .status,
              0);
    EXPECT_THAT(folder_.Names(), ElementsAre(".relatorio-2.new", "a.pdf", "b.txt", "books.db"));
}

// A request to end comes at any moment of the run's first second (or first half, if it takes less): while the handlers are being
// installed, while the database is read, while a page is written. The run always ends, keeps the earlier file and leaves no draft.
// A Ctrl-C that comes once the run can be cancelled cancels it.
TEST_F(Command, ASignalAtAnyMomentEndsTheRun) {
    AddBusyDay(folder_.Path() / "books.db");
    folder_.Write("a.pdf", "earlier");
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random{seed};

    // Started straight from here, with every signal at its default as from a terminal (a shell starts a command in the
    // background with Ctrl-C ignored until the command catches it, and would lose one that comes in its first moments), and
    // half of the time with them blocked, as some callers leave them.
    const std::string program = (installation_.Path() / "bin/relatorio").string();
    const char* const arguments[] = {"relatorio", "print", "rlJournal", "--db",  "books.db",
                                     "-o",        "a.pdf", "--export",  "a.csv", nullptr};
    const std::string folder = folder_.Path().string();
    const auto start = [&](bool blocked) {
        sigset_t mask;
        sigemptyset(&mask);
        if (blocked)
            for (const int each : {SIGINT, SIGTERM}) sigaddset(&mask, each);
        const pid_t run = fork();
        if (run == 0) {
            sigprocmask(SIG_SETMASK, &mask, nullptr);
            for (const int each : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(each, SIG_DFL);
            const int quiet = open("/dev/null", O_WRONLY);
            if (chdir(folder.c_str()) != 0 || quiet < 0 || dup2(quiet, STDOUT_FILENO) < 0 || dup2(quiet, STDERR_FILENO) < 0)
                _exit(127);
            execv(program.c_str(), const_cast<char* const*>(arguments));
            _exit(127);
        }
        return run;
    };

    // A run that ends with 0 after a signal has lost it, so no signal comes later than half the time that the whole book takes
    // here: else a fast machine could end the run between the look at it and the signal.
    const auto began = std::chrono::steady_clock::now();
    int status = 0;
    const pid_t whole = start(false);
    ASSERT_GE(whole, 0) << std::strerror(errno);
    ASSERT_EQ(waitpid(whole, &status, 0), whole);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    folder_.Write("a.pdf", "earlier");
    fs::remove(folder_.Path() / "a.csv");
    std::uniform_int_distribution<int> soon{0, 30}, anyMoment{0, std::min(1000, static_cast<int>(took.count() / 2))};

    for (int attempt = 0; attempt < 16; ++attempt) {
        const int signal = attempt % 2 == 0 ? SIGTERM : SIGINT;
        // Half of them in the first few milliseconds, where the command starts.
        const int milliseconds = attempt % 4 < 2 ? soon(random) : anyMoment(random);
        const bool blocked = attempt % 8 < 4;
        SCOPED_TRACE(std::string{strsignal(signal)} + " after " + std::to_string(milliseconds) + " ms" +
                     (blocked ? ", blocked" : ""));
        const pid_t run = start(blocked);
        ASSERT_GE(run, 0) << std::strerror(errno);
        std::this_thread::sleep_for(std::chrono::milliseconds{milliseconds});
        kill(run, signal);
        ASSERT_EQ(waitpid(run, &status, 0), run);
        const int ended = WIFSIGNALED(status) ? kEndedBySignal + WTERMSIG(status) : WEXITSTATUS(status);
        if (signal == SIGTERM)
            EXPECT_EQ(ended, kEndedBySignal + SIGTERM);
        else
            EXPECT_THAT(ended, testing::AnyOf(1, kEndedBySignal + SIGINT));
    }
    EXPECT_THAT(folder_.Names(), ElementsAre("a.pdf", "books.db"));
    EXPECT_EQ(folder_.Read("a.pdf"), "earlier");
}

// Each run clears the drafts of the runs that are gone, and may come upon a draft that another run has just created.
TEST_F(Command, RunsIntoOneFolderAtOnceEachPublishTheirFile) {
    constexpr int kRuns = 8, kFilesEach = 100;
    std::vector<pid_t> runs;
    for (int run = 0; run < kRuns; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child > 0) {
            runs.push_back(child);
            continue;
        }
        int failed = 0;
        for (int file = 0; file < kFilesEach; ++file) {
            try {
                standin::OutputFile output{folder_.Path() / (std::to_string(run) + "-" + std::to_string(file) + ".txt")};
                output.Contents().Stream() << "x";
                output.Complete();
                output.Publish();
            } catch (const std::exception&) {
                ++failed;
            }
        }
        _exit(std::min(failed, 100));
    }
    for (const pid_t run : runs) {
        int status = 0;
        waitpid(run, &status, 0);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << "files that a run could not write";
    }
    const auto names = folder_.Names();
    EXPECT_EQ(std::ranges::count_if(names, [](const std::string& name) { return name.ends_with(".txt"); }), kRuns * kFilesEach);
    EXPECT_EQ(std::ranges::count_if(names, [](const std::string& name) { return name.starts_with('.'); }), 0);
}

/// While it lives, it posts cash sales of 1,00: in each transaction one for company 1 and one for company 3.
class Bookkeeper {
public:
    explicit Bookkeeper(const std::string& location)
        : books_{standin::OpenDatabase(location, Access::Write)}, thread_{[this](std::stop_token stop) { Work(stop); }} {}

    void AwaitAnotherSale() const { sales_.wait(sales_); }

private:
    void Work(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const std::string sale = std::to_string(1'000'000 + sales_) + ", 1, '2025-06-02', 103, 303, 1)";
            try {
                books_->Execute(kPost + "values (1, " + sale + ", (3, " + sale);
                ++sales_;
                sales_.notify_all();
            } catch (const standin::DatabaseError& error) {
                // In its default mode SQLite makes a writer wait for the report, and a slow one outlasts its patience.
                EXPECT_THAT(error.what(), testing::HasSubstr("locked"));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        }
    }

    std::unique_ptr<standin::Database> books_;
    std::atomic<int> sales_;
    std::jthread thread_;
};

class WhilePosting : public Command, public testing::WithParamInterface<std::string> {
protected:
    std::string SampleOnEngine() const {
        if (GetParam() == "postgres") {
            const std::string location = support::NewServerDatabase();
            standin::CreateDatabase(location, support::Scripts(), standin::Contents::Sample)->Execute("analyze");
            return location;
        }
        const std::string file = folder_.Path() / "books.db";
        if (GetParam() == "sqlite_wal") standin::ConnectSqlite(file, Access::Write)->Run("pragma journal_mode = wal");
        return file;
    }

    /// The closing balances of cash and of retail sales in the trial balance, of company 1 and then of company 3.
    std::vector<double> CashAndSales(const std::string& location) const {
        const Result result = Shell("relatorio print rlTrialBalances -p 'pCodigoEmpresa=1;3' --db '" + location + "'");
        EXPECT_EQ(result.status, 0) << result.err;
        std::vector<double> balances;
        for (const std::string& line : StrToStrArray(result.out, "\n"))
            if (Trim(line).starts_with("103 ") || Trim(line).starts_with("303 "))
                balances.push_back(support::Amount(line.substr(line.rfind(' ') + 1)));
        return balances;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, WhilePosting, testing::Values("sqlite", "sqlite_wal", "postgres"),
                         [](const auto& info) { return info.param; });

// The companies are read by different statements, so only one snapshot gives both the same number of sales.
TEST_P(WhilePosting, AReportAddsUp) {
    if (GetParam() == "postgres" && !support::HasServer()) GTEST_SKIP();
    const std::string location = SampleOnEngine();
    const std::vector<double> before = CashAndSales(location);
    ASSERT_EQ(before.size(), 4u);

    const Bookkeeper bookkeeper{location};
    double sold = 0;
    for (int run = 0; run < 4; ++run) {
        bookkeeper.AwaitAnotherSale();
        const std::vector<double> now = CashAndSales(location);
        ASSERT_EQ(now.size(), before.size());
        const double soldEarlier = std::exchange(sold, RoundValor(now[0] - before[0]));
        EXPECT_GT(sold, soldEarlier);
        for (std::size_t line = 1; line < now.size(); ++line) EXPECT_EQ(RoundValor(std::abs(now[line] - before[line])), sold);
    }
}

}  // namespace
}  // namespace cli
