// Measures the reports against their limits; docs/speed.md explains both. The unit of time is a *scan*: reading every row of
// LCTOCTB once through SQLite, in the same run, so that figures from different machines compare.
//
//     benchmark FOLDER [TEXT]     keeps its files in FOLDER; runs only the cases whose title or name holds TEXT
//
// The books at four times the entries run on PostgreSQL too, on the server whose URI tests/postgres/with-server.sh sets.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <map>
#include <ranges>
#include <sstream>

#include "bench/books.h"
#include "bench/measure.h"
#include "bench/yardsticks.h"
#include "host/text.h"
#include "standin/adapters/databases.h"
#include "standin/adapters/installation.h"
#include "standin/core/session.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

struct Case {
    std::string title;
    std::string report;
    std::string extension;
    /// The limits; 0 for none.
    double scans = 0;
    int megabytes = 0;
    /// Besides the company and the period.
    standin::ParamValues params;
    std::string lastDay = "31/12/2024";
};

/// A book that prints the year line by line reads it as it prints: its memory stays within this at a million entries.
constexpr int kBookMegabytes = 150;
const Case kJournal{"Journal, as text", "rlJournal", ".txt", 8, kBookMegabytes};
const Case kLedger{"Ledger, as text", "rlLedger", ".txt", 8, kBookMegabytes};
const Case kCases[] = {
    {"Trial balance", "rlTrialBalances", ".pdf", 1.5, 100},
    {"Balance sheet", "rlFinancialPosition", ".pdf", 1.5, 100},
    {"Income statement", "rlIncomeFiscalYear", ".pdf", 1.5, 100},
    {"Monthly follow-up, twelve months", "rlMonthlyTracking", ".pdf", 3, 200},
    {"Debit and credit differences", "rlEntryImbalance", ".txt", 5, 0, {{"pTipoDetalhe", "1"}}, "31/01/2025"},
    {"Entry verification, as text", "rlEntryVerification", ".txt", 20, kBookMegabytes},
    kJournal,
    kLedger,
    {"Ledger, as text, in dollars", "rlLedger", ".txt", 8, kBookMegabytes, {{"pCodigoMoeda", "1"}}},
};

/// The ledger as PDF may take the text run plus this many times what Cairo alone needs.
constexpr double kCairoAllowance = 1.25;

/// The books at ten times the entries may take this many times as long.
constexpr double kBookGrowthLimit = 12;
constexpr char kEndOfFirstTenth[] = "06/02/2024";

constexpr Size kSmall{.accounts = 1'000, .entries = 20'000};
constexpr Size kTenfold{.accounts = 10 * kSmall.accounts, .entries = 10 * kSmall.entries};
constexpr double kGrowthLimit = 15;

standin::Installation installation{fs::path{COMMAND}.parent_path().parent_path()};

/// Those of the company and the period that the report has.
standin::ParamValues ParamsOf(const Case& measured) {
    const standin::ParamValues period{{"pCodigoEmpresa", "1"}, {"pDataInicial", "01/01/2024"}, {"pDataFinal", measured.lastDay}};
    standin::ParamValues params = measured.params;
    for (const auto& declared : installation.Find(measured.report).params)
        for (const auto& param : period)
            if (param.first == declared.name && !declared.hidden) params.push_back(param);
    return params;
}

Cost MeasureCase(const Case& measured, const std::string& books, const fs::path& folder, int mostRuns = kMostRuns) {
    std::vector<std::string> options;
    for (const auto& [name, value] : ParamsOf(measured)) options.insert(options.end(), {"-p", name + "=" + value});
    return MeasureReport(measured.report, books, folder, measured.extension, options, mostRuns);
}

Cost MeasureCase(const Case& measured, const fs::path& books) { return MeasureCase(measured, books, books.parent_path()); }

std::string Figure(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

/// "0.82 of 1.50", marked when it is a miss. A limit of 0 is none.
std::string Against(double measured, double limit, int decimals) {
    if (limit == 0) return Figure(measured, decimals);
    return Figure(measured, decimals) + " of " + Figure(limit, decimals) + (measured > limit ? " **missed**" : "");
}

/// The tables are Markdown, as docs/speed.md has them.
void ShowRow(const std::vector<std::string>& cells) {
    std::printf("| %-38s |", cells.front().c_str());
    for (const std::string& cell : cells | std::views::drop(1)) std::printf(" %16s |", cell.c_str());
    std::puts("");
}

void ShowHeading(std::vector<std::string> captions) {
    std::puts("");
    ShowRow(captions);
    std::ranges::fill(captions, "---:");
    captions.front() = "---";
    ShowRow(captions);
}

void ShowCost(const Case& measured, Cost cost, Cost scan) {
    ShowRow({measured.title, Figure(cost.seconds, 2), Against(cost.seconds / scan.seconds, measured.scans, 1),
             Against(cost.megabytes, measured.megabytes, 0)});
}

struct InkCounter : standin::PageSink {
    Ink ink;

    void Write(const standin::Page& page) override {
        ++ink.pages;
        ink.texts += page.texts.size();
        for (const auto& text : page.texts) ink.characters += Length(text.text.substr(0, text.shown));
    }
};

/// In a process of its own, since later jobs would inherit the memory that the report takes.
Ink CountInk(const Case& counted, const fs::path& books) {
    const fs::path file = books.parent_path() / "ink.txt";
    MeasureOnce("Counting the texts", [&] {
        const auto database = standin::OpenDatabase(books);
        const standin::Session session{*database};
        InkCounter counter;
        standin::Outcome outcome;
        standin::Run(installation, {.report = counted.report, .params = ParamsOf(counted)}, counter, outcome);
        std::ofstream{file} << counter.ink.pages << ' ' << counter.ink.texts << ' ' << counter.ink.characters;
    });
    Ink ink;
    std::ifstream{file} >> ink.pages >> ink.texts >> ink.characters;
    return ink;
}

void ShowLedgerAsPdf(const fs::path& books, Cost asText, Cost scan) {
    const Ink ink = CountInk(kLedger, books);
    const fs::path file = books.parent_path() / "cairo.pdf";
    const Cost cairo = Measure("Cairo", [&] { DrawWithCairo(ink, file); });
    remove(file);
    ShowCost({.title = "Cairo alone, " + std::to_string(ink.pages) + " pages"}, cairo, scan);

    const double allowed = asText.seconds + kCairoAllowance * cairo.seconds;
    const Case pdf{"Ledger, as PDF", kLedger.report, ".pdf", allowed / scan.seconds, kLedger.megabytes};
    ShowCost(pdf, MeasureCase(pdf, books), scan);
}

void ShowBookGrowth(Case book, Cost whole, const fs::path& books) {
    book.lastDay = kEndOfFirstTenth;
    const Cost tenth = MeasureCase(book, books);
    ShowRow({book.title, Figure(tenth.seconds, 2), Figure(whole.seconds, 2),
             Against(whole.seconds / tenth.seconds, kBookGrowthLimit, 1)});
}

void ShowMillionEntries(const fs::path& folder, const std::string& only) {
    const auto wanted = [&](const std::string& words) { return ("Million " + words).find(only) != only.npos; };
    const bool withPdf = wanted("Ledger, as PDF");
    std::vector<Case> cases;
    for (const Case& each : kCases)
        if (wanted(each.title + " " + each.report) || (withPdf && each.report == kLedger.report)) cases.push_back(each);
    if (cases.empty()) return;

    const fs::path books = MillionEntries(folder);
    const Cost scan = Measure("The scan", [&] { Scan(books); });
    ShowHeading({"A million entries", "Seconds", "Scans", "Peak MB"});
    ShowCost({.title = "Scan"}, scan, scan);
    std::map<std::string, Cost> costs;
    // Of a report measured twice, the first case is the one that the others compare with.
    for (const Case& each : cases) {
        const Cost cost = MeasureCase(each, books);
        costs.try_emplace(each.report, cost);
        ShowCost(each, cost, scan);
    }
    if (withPdf) ShowLedgerAsPdf(books, costs[kLedger.report], scan);

    if (!costs.contains(kJournal.report) && !costs.contains(kLedger.report)) return;
    ShowHeading({"Ten times the entries", "Tenth, seconds", "All, seconds", "Times as long"});
    for (const Case& book : {kJournal, kLedger})
        if (costs.contains(book.report)) ShowBookGrowth(book, costs[book.report], books);
}

/// A report that prints only a caller's rows gets those of its sample, once for every account.
std::vector<std::string> CallerRowsFor(const standin::Definition& report, const fs::path& folder, Size size) {
    if (!report.rows || !report.rows->required) return {};
    std::ifstream sample{installation.DatabaseScripts() / "sample" / report.rows->sample};
    std::string header;
    std::getline(sample, header);
    const std::string rows{std::istreambuf_iterator{sample}, {}};

    const fs::path file = folder / report.rows->sample;
    std::ofstream grown{file};
    grown << header << '\n';
    for (int account = 0; account < size.accounts; ++account) grown << rows;
    return {"--rows", file};
}

/// As text, since the fixed cost of a PDF's fonts would hide how a short report grows.
void ShowGrowth(const fs::path& folder, const std::string& only) {
    std::vector<std::string> names = installation.Names();
    std::erase_if(names, [&](const std::string& name) { return ("Tenfold " + name).find(only) == only.npos; });
    if (names.empty()) return;

    const fs::path smallBooks = GrownSample(folder, kSmall), largeBooks = GrownSample(folder, kTenfold);
    ShowHeading({"Ten times the entries and accounts", "Lines", "Lines, tenfold", "Seconds, tenfold", "Times as long"});
    for (const auto& name : names) {
        const standin::Definition& report = installation.Find(name);
        const Cost small = MeasureReport(name, smallBooks, folder, ".txt", CallerRowsFor(report, folder, kSmall));
        const Cost large = MeasureReport(name, largeBooks, folder, ".txt", CallerRowsFor(report, folder, kTenfold));
        ShowRow({name, std::to_string(small.lines), std::to_string(large.lines), Figure(large.seconds, 2),
                 Against(large.seconds / small.seconds, kGrowthLimit, 1)});
    }
}

/// The books that read the year as they print it, on the first sample company grown to a million entries over the two years and to
/// four times that. Each runs once, since the runs are long and the point is memory.
constexpr Size kBooks{.accounts = 2'000, .entries = 1'000'000, .company = 1};
constexpr Size kFourfold{.accounts = kBooks.accounts, .entries = 4 * kBooks.entries, .company = kBooks.company};
constexpr const char* kFlatBooks[] = {"rlLedger",           "rlJournal",       "rlCostCenterLedger", "rlCostCenterJournal",
                                      "rlCashBook",         "rlRuralCashBook", "rlCashActivity",     "rlBankEntryStatement",
                                      "rlEntryVerification"};
/// Their memory: at most kBookMegabytes at the base size, and at four times the entries this many times that and some megabytes
/// more.
constexpr double kFourfoldMemoryGrowth = 1.25;
constexpr double kFourfoldMegabytesMore = 20;

void ShowFourfold(const fs::path& folder, const std::string& only) {
    std::vector<Case> cases;
    for (const std::string book : kFlatBooks) {
        cases.push_back({.title = book + ", as text", .report = book, .extension = ".txt", .lastDay = "31/12/2025"});
        if (book == kLedger.report)
            cases.push_back({.title = book + ", as PDF", .report = book, .extension = ".pdf", .lastDay = "31/12/2025"});
    }
    std::erase_if(cases, [&](const Case& each) { return ("Fourfold " + each.title).find(only) == only.npos; });
    if (cases.empty()) return;

    const char* server = std::getenv("RELATORIO_TEST_POSTGRES");
    if (!server)
        throw EErro{"Four times the entries needs the PostgreSQL server of tests/postgres/with-server.sh, as make bench has."};
    const fs::path base = GrownSample(folder, kBooks), fourfold = GrownSample(folder, kFourfold);
    const std::pair<std::string, std::pair<std::string, std::string>> databases[] = {
        {"SQLite", {base, fourfold}}, {"PostgreSQL", {CopyToServer(base, server), CopyToServer(fourfold, server)}}};

    ShowHeading({"Four times the entries", "Seconds", "Peak MB", "Seconds, fourfold", "Peak MB, fourfold", "Times as long"});
    for (const Case& book : cases) {
        for (const auto& [database, books] : databases) {
            const Cost small = MeasureCase(book, books.first, folder, 1), large = MeasureCase(book, books.second, folder, 1);
            const double allowed = kFourfoldMemoryGrowth * small.megabytes + kFourfoldMegabytesMore;
            ShowRow({book.title + ", " + database, Figure(small.seconds, 2), Against(small.megabytes, kBookMegabytes, 0),
                     Figure(large.seconds, 2), Against(large.megabytes, allowed, 0), Figure(large.seconds / small.seconds, 1)});
        }
    }
}

}  // namespace
}  // namespace bench

int main(int count, char** arguments) {
    try {
        if (count < 2) throw EErro{"Usage: benchmark FOLDER [TEXT]"};
        const std::string only = count > 2 ? arguments[2] : "";
        std::filesystem::create_directories(arguments[1]);
        bench::ShowMillionEntries(arguments[1], only);
        bench::ShowGrowth(arguments[1], only);
        bench::ShowFourfold(arguments[1], only);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
