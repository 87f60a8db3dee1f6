// The commands, their options and their help. This is the only file that sees the argument parser.
#include "standin/cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <memory>
#include <sstream>

#include "host/text.h"
#include "standin/cli/language.h"
#include "standin/cli/option_values.h"
#include "standin/cli/output.h"
#include "standin/core/words.h"

namespace standin {
namespace {

std::string DatabaseHelp() { return Say("An SQLite file or a postgresql:// URI"); }
std::string ReportHelp() { return Say("A report, as \"relatorio list\" names it"); }

/// The executable is bin/relatorio under the root.
std::filesystem::path InstallationRoot() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path(); }

/// The parser pads the column of names by bytes; this pads a name with accents by letters, so that the help stays in line.
class HelpFormatter : public CLI::Formatter {
    std::string make_option(const CLI::Option* option, bool positional) const override {
        const std::string name = make_option_name(option, positional) + make_option_opts(option);
        const auto letters = static_cast<std::size_t>(
            std::ranges::count_if(name, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        // The parser indents the name by two; a name too long for the column has its text on the next line, padded alike.
        constexpr std::size_t kIndent = 2;
        const std::size_t column = get_column_width();
        const std::size_t padded = kIndent + letters < column ? column + name.size() - letters : column;
        std::stringstream out;
        CLI::detail::format_help(out, name, make_option_desc(option), padded);
        return out.str();
    }
};

/// The words of the parser's help that are not ours.
void TranslateHelp(CLI::App& app) {
    app.formatter(std::make_shared<HelpFormatter>());
    const auto& format = app.get_formatter();
    for (const auto& [label, text] : {std::pair{"Usage", Say("Usage")},
                                      {"OPTIONS", Say("OPTIONS")},
                                      {"SUBCOMMAND", Say("COMMAND")},
                                      {"Positionals", Say("Positionals")},
                                      {"REQUIRED", Say("REQUIRED")},
                                      {"TEXT", Say("TEXT")}})
        format->label(label, text);
    app.option_defaults()->group(Say("Options"));
    app.set_help_flag("-h,--help", Say("Prints this help and exits"));
}

/// The parser's own sentences are English: the mistakes that it can find get one of ours. Its sentence about an option
/// starts with the option's name and a colon.
UsageError Refusal(const CLI::App& app, const CLI::ParseError& error) {
    const std::string said = error.what();
    const std::string_view option = std::string_view{said}.substr(0, said.find(':'));
    constexpr std::string_view kRequired = " is required";
    if (dynamic_cast<const CLI::RequiredError*>(&error) && said.ends_with(kRequired))
        return UsageError{Say("{1} is required (see --help).", {std::string_view{said}.substr(0, said.size() - kRequired.size())})};
    if (dynamic_cast<const CLI::ExtrasError*>(&error))
        return UsageError{
            Say("The command line has more than the command takes: {1} (see --help).", {Juntar(app.remaining(true), " ")})};
    if (dynamic_cast<const CLI::ValidationError*>(&error))  // the only check is that a value is not empty
        return UsageError{Say("{1} is given an empty value (see --help).", {option})};
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) && said.ends_with(" missing"))
        return UsageError{Say("{1} needs a value (see --help).", {option})};
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) && said.find(": At Most ") != std::string::npos)
        return UsageError{Say("{1} is given more than once (see --help).", {option})};
    return UsageError{Say("The command line cannot be read: {1} (see --help).", {said})};
}

void AddPrintOptions(CLI::App& print, PrintArguments& arguments) {
    // An unset shell variable must not pass for an option that was left out.
    const CLI::Validator notEmpty{[](const std::string& value) { return value.empty() ? "empty" : ""; }, ""};
    const auto add = [&](const std::string& name, auto& value, const std::string& shape, const std::string& help) {
        return print.add_option(name, value, help)->type_name(shape)->check(notEmpty);
    };
    add(Say("NAME"), arguments.report, "", ReportHelp())->required();
    add("--db", arguments.database, "DB", DatabaseHelp())->required();
    add("-p", arguments.params, Say("NAME=VALUE"), Say("A parameter; dates as dd/mm/yyyy, selections as \"1;3;5..9\""));
    add("-o", arguments.output, Say("FILE.pdf|FILE.txt"), Say("Without it, text goes to standard output"));
    add("--export", arguments.exportFile, Say("FILE.csv"), Say("Writes the main dataset as the run left it"));
    add("--rows", arguments.rowsFile, Say("FILE.csv"), Say("The caller's dataset, for the reports that take one"));
    add("--book", arguments.books, BookShape(), Say("A row of the book and sheet dialog; COMPANY:BRANCH=off switches one off"));
    add("--threads", arguments.threads, "N",
        Say("Threads that draw a PDF's pages; by default one for each core, and 1 draws each page as it is made"));

    const std::string hostGroup = Say("What the host knows");
    add("--global", arguments.globals, Say("NAME=VALUE"), Say("A global value, such as gCodigoEmpresaAtiva"))->group(hostGroup);
    add("--user", arguments.user, Say("CODE"), Say("The logged-in user"))->group(hostGroup);
    add("--right", arguments.rights, Say("NAME=LEVEL"), Say("The user's level of a right; 8 is full access"))->group(hostGroup);
    add("--entry-filter", arguments.entryFilter, EntryFilterShape(),
        Say("Leaves out the entries of some origins: \"01/01/2024-31/12/2024:CP;CR\""))
        ->group(hostGroup);
}

ExitStatus Dispatch(int argc, const char* const* argv) {
    CLI::App app{Say("Prints accounting reports from a database, as PDF or as text."), "relatorio"};
    // Before the commands are added, since each takes its help flag and formatter from the main one when it is made.
    TranslateHelp(app);
    app.footer(
        Say("Exit status: 0 printed, or nothing to print; 1 the run failed or was cancelled; 2 wrong usage;\n"
            "3 printed, but the report's messages hold an error."));
    app.require_subcommand(0, 1);

    const auto* list = app.add_subcommand("list", Say("Lists the reports: name, library and title"));

    std::string report;
    auto* params = app.add_subcommand("params", Say("Lists what the user may set in a report: name, default, choices and caption"));
    params->add_option(Say("NAME"), report, ReportHelp())->required();

    std::string database;
    bool sample = false;
    auto* init = app.add_subcommand("init", Say("Creates the tables in a database that has none"));
    init->add_option("DB", database, DatabaseHelp())->required();
    init->add_flag("--sample", sample, Say("Fills them with the sample companies"));

    PrintArguments arguments;
    auto* print = app.add_subcommand("print", Say("Prints a report"));
    for (auto* command : app.get_subcommands({})) {
        command->group(Say("Commands"));
        command->get_help_ptr()->group(Say("Options"));
    }
    AddPrintOptions(*print, arguments);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        WriteStandardOutput(app.help());
        return ExitStatus::Success;
    } catch (const CLI::ParseError& error) {
        throw Refusal(app, error);
    }

    Installation installation{InstallationRoot()};
    if (*list) return ListReports(installation);
    if (*params) return ListParams(installation, report);
    if (*init) return InitDatabase(installation, database, sample ? Contents::Sample : Contents::Schema);
    if (*print) return Print(installation, ParsePrintJob(arguments));
    throw UsageError{Say("Give one of the commands list, params, init and print (see --help).")};
}

}  // namespace

ExitStatus RunCommandLine(int argc, const char* const* argv) {
    CatchInterrupts();
    PrepareProcessForWriting();
    Speak(LanguageOfEnvironment(), InstallationRoot() / "share/locale");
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
