// Stands between the report and its database and pages, so that nothing the report catches goes unnoticed.
#include "tests/all_definitions/trial.h"

#include <fstream>
#include <optional>

#include "host/format.h"
#include "host/text.h"
#include "standin/adapters/csv.h"
#include "standin/adapters/databases.h"
#include "standin/core/defect.h"
#include "tests/support/books.h"
#include "tests/support/handing_on.h"
#include "tests/support/printout.h"

namespace all_definitions {
namespace {

/// No report of the sample comes near it.
constexpr std::size_t kPageLimit = 3000;

// A text of exactly the given length stays whole; a longer one is cut there and grows by the three
// dots.
std::string Shortened(const std::string& text, int length) { return Length(text) > length ? Copy(text, 1, length) + "..." : text; }

// One object is both the session's database and the sink of the pages, and writes into the result
// that Try returns. What it has noted therefore outlasts a run that ends in an exception.
class Watch : public support::HandingOn, public standin::PageSink {
public:
    Watch(standin::Database& books, Result& result) : HandingOn{books}, result_{result} {}

    void Query(const std::string& sql, std::span<const TValor> values, standin::RowSink& rows) override {
        try {
            Books().Query(sql, values, rows);
        } catch (const standin::DatabaseError& error) {
            // Noted before the exception goes on, so the fault stays in the result even if the
            // report catches the error and continues.
            result_.faults.push_back(std::string{error.what()} + "\n" + Shortened(sql, 3000));
            throw;
        }
    }

    void Execute(const std::string&) override { throw std::logic_error{"it writes to the database"}; }

    void Write(const standin::Page& page) override {
        // Page 3000 is still kept and the next one throws, which ends a report that would loop
        // forever.
        if (result_.pages.size() == kPageLimit) throw std::length_error{"it does not stop printing"};
        result_.pages.push_back(page);
    }

private:
    Result& result_;
};

/// Null when the trial goes without a caller's dataset.
const standin::CallerRows* RowsOf(const Trial& trial) {
    // Required rows come even if the trial does not ask for them; optional ones come only with
    // withRows.
    const auto& rows = support::Catalog().Find(trial.report).rows;
    return rows && (rows->required || trial.withRows) ? &*rows : nullptr;
}

TnClientDataSet ReadSample(const standin::CallerRows& rows) {
    std::ifstream file{support::Scripts() / "sample" / rows.sample};
    // An empty name is tested by itself, because the path would then be the directory, which some
    // platforms open as a stream without an error.
    if (rows.sample.empty() || !file) throw std::runtime_error{"The sample \"" + rows.sample + "\" of [rows] is missing."};
    return standin::ReadCsv(file, rows.sample, rows.columns);
}

standin::Settings SettingsOf(const Trial& trial) {
    if (!trial.withEntryFilter) return {};
    return {.entryFilter = TFiltroLctoCtb{{TData{2024, 1, 1}, TData{2025, 12, 31}}, "ZZ"}};
}

// Quotes a word only if it holds a character listed here: a=103;131 becomes 'a=103;131'. A single
// quote inside closes the quoting, stands escaped and opens it again, so it's becomes 'it'\''s'.
std::string ForShell(const std::string& word) {
    return word.find_first_of(" ;'\"$()\\") == word.npos ? word : "'" + StringReplace(word, "'", R"('\'')") + "'";
}

std::vector<std::string> ColumnsOf(const TnClientDataSet& data) {
    std::vector<std::string> columns;
    for (const auto& field : data.FieldDefs()) columns.push_back(field.nome);
    return columns;
}

}  // namespace

std::string Trial::Command() const {
    std::string command = "relatorio print " + report;
    for (const auto& [name, value] : params) command += " -p " + ForShell(name + "=" + Shortened(value, 60));
    if (const auto* rows = RowsOf(*this)) command += " --rows database/sample/" + rows->sample;
    if (const auto filter = SettingsOf(*this).entryFilter)
        command += " --entry-filter " + DateToStr(filter->periodo.inicial) + "-" + DateToStr(filter->periodo.final) + ":" +
                   filter->origens;
    // Company 1, branch 2, book 3 and sheet 4 give --book 1:2=3,4.
    for (const auto& row : books)
        command += " --book " + std::to_string(row.company) + ":" + std::to_string(row.branch) + "=" + std::to_string(row.book) +
                   "," + std::to_string(row.sheet);
    return command;
}

std::vector<std::string> Result::Errors() const {
    std::vector<std::string> errors;
    if (!refusal.empty()) errors.push_back(refusal);
    for (const auto& message : messages)
        if (message.kind == TTipoMensagem::Erro) errors.push_back(message.text);
    return errors;
}

Result Try(const Trial& trial, standin::Database& books) {
    // A plug-in or a sample that is missing must not pass for a refusal.
    support::Catalog().Load(support::Catalog().Find(trial.report).library);
    // Lives outside the try block because the request only points to it, and an exception from
    // reading the sample leaves Try instead of becoming part of the result.
    std::optional<TnClientDataSet> rows;
    if (const auto* wanted = RowsOf(trial)) rows = ReadSample(*wanted);

    Result result;
    Watch watch{books, result};
    const standin::Session session{watch, SettingsOf(trial)};
    // Filled by reference, so that what the run had set before an exception can still be read
    // below.
    standin::Outcome outcome;
    try {
        standin::Run(support::Catalog(),
                     {.report = trial.report,
                      .params = trial.params,
                      .books = trial.books,
                      .rows = rows ? &*rows : nullptr,
                      .progress = trial.progress,
                      // As for the command, a book hands its export over as it makes it.
                      .exportRows = [&result](TnClientDataSet& rows) { result.exported = ColumnsOf(rows); },
                      .medium = trial.medium},
                     watch, outcome);
    } catch (const standin::Defect& defect) {
        result.faults.push_back(std::string{"it misuses the host: "} + defect.what());
    } catch (const EErro& error) {
        // A refusal is a valid end of a run and counts as a fault only when its text is empty.
        result.refusal = error.what();
        if (result.refusal.empty()) result.faults.push_back("it fails without saying why");
    } catch (const std::exception& error) {
        result.faults.push_back(std::string{"it fails with an exception that is no EErro: "} + error.what());
    }
    // Reached after a caught exception too, so a run that was refused must also have removed its
    // handlers.
    if (outcome.handlersLeft) result.faults.push_back("it leaves a handler installed");
    // Columns handed over during the run take precedence; the main dataset counts only if there
    // were none.
    if (result.exported.empty()) result.exported = ColumnsOf(outcome.mainDataSet);
    result.messages = std::move(outcome.messages);
    return result;
}

}  // namespace all_definitions
