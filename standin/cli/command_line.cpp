// The commands, their options and their help. This is the only file that sees the argument parser.
#include "standin/cli/command_line.h"

#include <CLI/CLI.hpp>

#include "standin/cli/option_values.h"
#include "standin/cli/output.h"

namespace standin {
namespace {

constexpr char kDatabaseHelp[] = "An SQLite file or a postgresql:// URI";
constexpr char kReportHelp[] = "A report, as \"relatorio list\" names it";
constexpr char kExitStatusHelp[] =
    "Exit status: 0 printed, or nothing to print; 1 the run failed or was cancelled; 2 wrong usage;\n"
    "3 printed, but the report's messages hold an error.";

/// The executable is bin/relatorio under the root.
std::filesystem::path InstallationRoot() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path(); }

void AddPrintOptions(CLI::App& print, PrintArguments& arguments) {
    // An unset shell variable must not pass for an option that was left out.
    const CLI::Validator notEmpty{[](const std::string& value) { return value.empty() ? "the value is empty" : ""; }, ""};
    const auto add = [&](const char* name, auto& value, const char* shape, const char* help) {
        return print.add_option(name, value, help)->type_name(shape)->check(notEmpty);
    };
    add("NAME", arguments.report, "", kReportHelp)->required();
    add("--db", arguments.database, "DB", kDatabaseHelp)->required();
    add("-p", arguments.params, "NAME=VALUE", "A parameter; dates as dd/mm/yyyy, selections as \"1;3;5..9\"");
    add("-o", arguments.output, "FILE.pdf|FILE.txt", "Without it, text goes to standard output");
    add("--export", arguments.exportFile, "FILE.csv", "Writes the main dataset as the run left it");
    add("--rows", arguments.rowsFile, "FILE.csv", "The caller's dataset, for the reports that take one");
    add("--book", arguments.books, kBookShape, "A row of the book and sheet dialog; COMPANY:BRANCH=off switches one off");
    add("--threads", arguments.threads, "N",
        "Threads that draw a PDF's pages; by default one for each core, and 1 draws each page as it is made");

    constexpr char kHostGroup[] = "What the host knows";
    add("--global", arguments.globals, "NAME=VALUE", "A global value, such as gCodigoEmpresaAtiva")->group(kHostGroup);
    add("--user", arguments.user, "CODE", "The logged-in user")->group(kHostGroup);
    add("--right", arguments.rights, "NAME=LEVEL", "The user's level of a right; 8 is full access")->group(kHostGroup);
    add("--entry-filter", arguments.entryFilter, kEntryFilterShape,
        "Leaves out the entries of some origins: \"01/01/2024-31/12/2024:CP;CR\"")
        ->group(kHostGroup);
}

ExitStatus Dispatch(int argc, const char* const* argv) {
    CLI::App app{"Prints accounting reports from a database, as PDF or as text.", "relatorio"};
    app.footer(kExitStatusHelp);
    app.require_subcommand(0, 1);

    const auto* list = app.add_subcommand("list", "Lists the reports: name, library and title");

    std::string report;
    auto* params = app.add_subcommand("params", "Lists what the user may set in a report: name, default, choices and caption");
    params->add_option("NAME", report, kReportHelp)->required();

    std::string database;
    bool sample = false;
    auto* init = app.add_subcommand("init", "Creates the tables in a database that has none");
    init->add_option("DB", database, kDatabaseHelp)->required();
    init->add_flag("--sample", sample, "Fills them with the sample companies");

    PrintArguments arguments;
    auto* print = app.add_subcommand("print", "Prints a report");
    AddPrintOptions(*print, arguments);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        WriteStandardOutput(app.help());
        return ExitStatus::Success;
    } catch (const CLI::ParseError& error) {
        throw UsageError{std::string{error.what()} + " (see --help)."};
    }

    Installation installation{InstallationRoot()};
    if (*list) return ListReports(installation);
    if (*params) return ListParams(installation, report);
    if (*init) return InitDatabase(installation, database, sample ? Contents::Sample : Contents::Schema);
    if (*print) return Print(installation, ParsePrintJob(arguments));
    throw UsageError{"Give one of the commands list, params, init and print (see --help)."};
}

}  // namespace

ExitStatus RunCommandLine(int argc, const char* const* argv) {
    PrepareProcessForWriting();
    try {
        return Dispatch(argc, argv);
    } catch (const UsageError& error) {
        Tell(error.what());
        return ExitStatus::WrongUsage;
    } catch (const EPedidoInviavel& error) {
        Tell(error.what());
        return ExitStatus::WrongUsage;
    } catch (const ReaderLeft&) {
        return ExitStatus::Failed;
    } catch (const std::exception& error) {
        Tell(error.what());
        return ExitStatus::Failed;
    }
}

}  // namespace standin
