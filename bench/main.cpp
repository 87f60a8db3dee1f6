// Measures the reports against their aims; docs/speed.md explains both. The unit of time is a *scan*: reading every row of LCTOCTB
// once through SQLite, in the same run, so that figures from different machines compare.
//
//     benchmark FOLDER [TEXT]     keeps its files in FOLDER; runs only the cases whose title or name holds TEXT
#include <cstdio>
#include <fstream>
#include <iterator>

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
    /// The aims.
    double scans;
    int megabytes;
    /// Besides the company and its year.
    standin::ParamValues params;
};

const Case kLedger{"Ledger, as text", "rlLedger", ".txt", 20, 1024};
const Case kCases[] = {
    {"Trial balance", "rlTrialBalances", ".pdf", 1.5, 100},
    {"Balance sheet", "rlFinancialPosition", ".pdf", 1.5, 100},
    {"Income statement", "rlIncomeFiscalYear", ".pdf", 1.5, 100},
    {"Monthly follow-up, twelve months", "rlMonthlyTracking", ".pdf", 3, 200},
    {"Journal, as text", "rlJournal", ".txt", 20, 1024},
    kLedger,
    {"Entry verification, as text", "rlEntryVerification", ".txt", 20, 1024},
};
/// The ledger as PDF may take the text run plus this many times what Cairo alone needs.
constexpr double kCairoAllowance = 1.25;

constexpr Size kSmall{.accounts = 1'000, .entries = 20'000};
constexpr Size kTenfold{.accounts = 10 * kSmall.accounts, .entries = 10 * kSmall.entries};
constexpr double kGrowthAim = 15;

standin::Installation installation{fs::path{COMMAND}.parent_path().parent_path()};

/// Those of the company and its year that the report has.
standin::ParamValues ParamsOf(const Case& measured) {
    const standin::ParamValues year{{"pCodigoEmpresa", "1"}, {"pDataInicial", "01/01/2024"}, {"pDataFinal", "31/12/2024"}};
    standin::ParamValues params = measured.params;
    for (const auto& declared : installation.Find(measured.report).params)
        for (const auto& param : year)
            if (param.first == declared.name && !declared.hidden) params.push_back(param);
    return params;
}

Cost MeasureCase(const Case& measured, const fs::path& books) {
    std::vector<std::string> options;
    for (const auto& [name, value] : ParamsOf(measured)) options.insert(options.end(), {"-p", name + "=" + value});
    return MeasureReport(measured.report, books, measured.extension, options);
}

const char* Verdict(double measured, double aim) { return measured > aim ? " (missed)" : ""; }

void ShowLine(const Case& measured, Cost cost, Cost scan) {
    const double scans = cost.seconds / scan.seconds;
    std::printf("%-34s %8.2f %7.2f %7ld", measured.title.c_str(), cost.seconds, scans, cost.megabytes);
    if (measured.scans > 0)
        std::printf("   %.1f scans%s, %d MB%s", measured.scans, Verdict(scans, measured.scans), measured.megabytes,
                    Verdict(cost.megabytes, measured.megabytes));
    std::puts("");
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

void ShowLedgerAsPdf(const fs::path& books, Cost scan) {
    const Ink ink = CountInk(kLedger, books);
    std::printf("\nThe ledger has %zu pages, %zu texts and %zu characters.\n", ink.pages, ink.texts, ink.characters);
    const fs::path file = books.parent_path() / "cairo.pdf";
    const Cost cairo = Measure("Cairo", [&] { DrawWithCairo(ink, file); });
    remove(file);
    ShowLine({.title = "Cairo alone"}, cairo, scan);

    const double allowed = MeasureCase(kLedger, books).seconds + kCairoAllowance * cairo.seconds;
    const Case pdf{"Ledger, as PDF", kLedger.report, ".pdf", allowed / scan.seconds, kLedger.megabytes};
    ShowLine(pdf, MeasureCase(pdf, books), scan);
}

void ShowMillionEntries(const fs::path& folder, const std::string& only) {
    std::vector<Case> cases;
    for (const Case& each : kCases)
        if (("Million " + each.title + " " + each.report).find(only) != only.npos) cases.push_back(each);
    const bool withPdf = std::string{"Ledger, as PDF"}.find(only) != only.npos;
    if (cases.empty() && !withPdf) return;

    const fs::path books = MillionEntries(folder);
    const Cost scan = Measure("The scan", [&] { Scan(books); });
    std::printf("%-34s %8s %7s %7s   %s\n", "A million entries", "seconds", "scans", "MB", "aim");
    ShowLine({.title = "Scan"}, scan, scan);
    for (const Case& each : cases) ShowLine(each, MeasureCase(each, books), scan);
    if (withPdf) ShowLedgerAsPdf(books, scan);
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
    std::printf("\n%-40s %8s %8s %7s %7s   aim: %g times\n", "Tenfold books", "seconds", "tenfold", "times", "MB", kGrowthAim);
    for (const auto& name : names) {
        const standin::Definition& report = installation.Find(name);
        const Cost small = MeasureReport(name, smallBooks, ".txt", CallerRowsFor(report, folder, kSmall));
        const Cost large = MeasureReport(name, largeBooks, ".txt", CallerRowsFor(report, folder, kTenfold));
        const double times = large.seconds / small.seconds;
        std::printf("%-40s %8.3f %8.3f %7.1f %7ld%s\n", name.c_str(), small.seconds, large.seconds, times, large.megabytes,
                    Verdict(times, kGrowthAim));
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
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
