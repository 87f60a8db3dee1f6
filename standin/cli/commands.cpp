// The commands list, params and init.
#include "standin/cli/commands.h"

#include <algorithm>

#include "host/text.h"
#include "standin/cli/output.h"
#include "standin/core/words.h"

namespace standin {
namespace {

// Takes a copy, since it changes the fields. A tab or a line break inside a field would pass for
// the end of a column or a row, so each becomes a space.
std::string TabSeparated(TnStringArray fields) {
    for (auto& field : fields)
        std::ranges::replace_if(
            field, [](char c) { return c == '\t' || c == '\n'; }, ' ');
    return Juntar(fields, "\t") + '\n';
}

std::string Choices(const ParamDefinition& param) {
    using enum ParamDefinition::Kind;
    switch (param.kind) {
        // Scripts read these words: a list of texts is checked more closely before the run, but it is still typed as a text.
        case Text:
        case Texts: return "text";
        case Integer: return "integer";
        case Decimal: return "decimal";
        case Date: return "date";
        case Selection: return "selection";
        // Leaves the switch for the code below, which spells out the choices themselves, as in
        // "1=Yes|2=No".
        case Choice: break;
    }
    TnStringArray choices;
    for (const auto& choice : param.choices) choices.push_back(choice.value + "=" + choice.caption);
    return Juntar(choices, "|");
}

std::string RowsHelp(const CallerRows& rows, const std::filesystem::path& samples) {
    TnStringArray columns;
    for (const auto& column : rows.columns) columns.push_back(column.nome);
    const std::string listed = Juntar(columns, ", ");
    std::string help = rows.required ? Say("This report needs --rows FILE.csv, with the columns {1}.", {listed})
                                     : Say("This report also takes --rows FILE.csv, with the columns {1}.", {listed});
    // The sample's name is relative to the directory given, and the message shows the joined path
    // so that it can be used as printed.
    if (!rows.sample.empty()) help += " " + Say("A sample is {1}", {(samples / rows.sample).string()});
    return help;
}

}  // namespace

ExitStatus ListReports(Catalog& catalog) {
    ExitStatus status = ExitStatus::Success;
    // Gathered first and written once after the loop, so an exception other than EErro ends the
    // command with none of the list written.
    std::string lines;
    for (const auto& name : catalog.Names()) {
        try {
            const Definition& definition = catalog.Find(name);
            lines += TabSeparated({name, definition.library, definition.title});
        } catch (const EErro& error) {
            Tell(error.what());
            // Stays so even when later reports load well: the list is then printed without the
            // broken ones, and the exit status tells that it is incomplete.
            status = ExitStatus::Failed;
        }
    }
    WriteStandardOutput(lines);
    return status;
}

ExitStatus ListParams(Installation& installation, const std::string& report) {
    // Nothing is written before the report is found, so an error here leaves standard output
    // empty.
    const Definition& definition = installation.Find(report);
    std::string lines;
    for (const auto& param : definition.params)
        if (!param.hidden) lines += TabSeparated({param.name, param.defaultValue, Choices(param), param.caption});
    WriteStandardOutput(lines);
    // On standard error, so that a script reads nothing but parameters.
    if (definition.rows) Tell(RowsHelp(*definition.rows, installation.DatabaseScripts() / "sample"));
    return ExitStatus::Success;
}

ExitStatus InitDatabase(const Installation& installation, const std::string& location, Contents contents) {
    // The parser requires this argument but, unlike the options of print, does not check it for
    // being empty. As a UsageError it ends the command with status 2.
    if (location.empty()) throw UsageError{Say("The name of the database is empty.")};
    CheckLocation(location);
    CreateDatabase(location, installation.DatabaseScripts(), contents);
    return ExitStatus::Success;
}

}  // namespace standin
