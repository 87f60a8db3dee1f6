// The print command: runs a report, and puts its files in place only once everything has gone well.
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>

#include "host/format.h"
#include "standin/adapters/csv.h"
#include "standin/adapters/pdf_writer.h"
#include "standin/adapters/text_writer.h"
#include "standin/cli/commands.h"
#include "standin/cli/output.h"
#include "standin/cli/progress_bar.h"
#include "standin/core/words.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

/// Writes the pages in the job's format, and stops the run at the first page after a write that failed.
class Printer : public PageSink {
public:
    Printer(Output& output, const PrintJob& job, const std::string& title) : output_{output} {
        if (job.format == OutputFormat::Pdf)
            pdf_.emplace(output.Stream(), title, PdfThreads{.count = job.threads});
        else
            text_.emplace(output.Stream());
    }

    void Write(const Page& page) override {
        pdf_ ? pdf_->Write(page) : text_->Write(page);
        output_.Check();
    }

    void Take(Page& page) override {
        pdf_ ? pdf_->Take(page) : text_->Write(page);
        output_.Check();
    }

    void Finish() {
        if (pdf_) pdf_->Finish();
        output_.Flush();
    }

private:
    Output& output_;
    std::optional<PdfWriter> pdf_;
    std::optional<TextWriter> text_;
};

bool SameFile(const fs::path& a, const fs::path& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code error;
    if (equivalent(a, b, error)) return true;
    const fs::path resolved = weakly_canonical(absolute(a), error);
    return !error && resolved == weakly_canonical(absolute(b), error);
}

void RefuseOverwritingOwnFiles(const PrintJob& job) {
    for (const fs::path& target : {job.output, job.exportFile}) {
        if (SameFile(target, job.database)) throw UsageError{Say("Writing {1} would destroy the database.", {target.string()})};
        if (SameFile(target, job.rowsFile))
            throw UsageError{Say("Writing {1} would destroy the file of --rows.", {target.string()})};
    }
    if (SameFile(job.output, job.exportFile)) throw UsageError{Say("-o and --export both name {1}.", {job.output.string()})};
}

std::optional<TnClientDataSet> ReadCallerRows(const Definition& definition, const fs::path& file) {
    if (file.empty()) return std::nullopt;
    if (!definition.rows) throw UsageError{Say("{1} takes no --rows.", {definition.name})};
    std::ifstream input{file, std::ios::binary};
    if (!input || is_directory(file)) throw EErro{Say("Cannot read {1}.", {file.string()})};
    return ReadCsv(input, file.string(), definition.rows->columns, definition.rows->balances);
}

/// Shows the message list when it ends, so also after a run that raised.
struct MessageList {
    const std::vector<Message>& messages;

    ~MessageList() {
        for (const auto& message : messages)
            std::cerr << (message.kind == TTipoMensagem::Erro ? Say("error: {1}", {message.text})
                                                              : Say("warning: {1}", {message.text}))
                      << '\n';
    }
};

Outcome RunReport(Catalog& catalog, const PrintJob& job, PageSink& pages, CsvWriter* exportRows) {
    std::optional<TnClientDataSet> rows = ReadCallerRows(catalog.Find(job.request.report), job.rowsFile);
    const auto database = OpenDatabase(job.database);
    const Session session{*database, job.settings};

    Outcome outcome;
    {
        const MessageList messages{outcome.messages};
        // A bar would run into pages that go to the same terminal.
        const bool showProgress = isatty(STDERR_FILENO) && !(job.output.empty() && isatty(STDOUT_FILENO));
        ProgressBar bar{std::cerr};

        Request request = job.request;
        request.rows = rows ? &*rows : nullptr;
        // A book's export goes to its file as it is made; without one, nothing reads it.
        request.exportRows = [exportRows](TnClientDataSet& made) {
            if (exportRows) exportRows->Append(made);
        };
        request.exportRead = exportRows != nullptr;
        request.medium = job.format == OutputFormat::Pdf ? Medium::Paper : Medium::Text;
        request.progress = [&](int current, int total) {
            if (showProgress) bar.Show(current, total);
            return CancelRequested();
        };
        Run(catalog, request, pages, outcome);
    }
    return outcome;
}

// Asks for itself, since some reports never ask the engine.
void StopIfCancelled() {
    if (CancelRequested()) throw EErro{Say("The run was cancelled.")};
}

/// Whether its definition says so beforehand or the run shows it after.
UsageError NothingToExport(const std::string& report) { return UsageError{Say("{1} leaves no dataset for --export.", {report})}; }

/// After the rows that it took during the run.
void Export(TnClientDataSet& data, const std::string& report, CsvWriter& file) {
    if (data.FieldCount() == 0) throw NothingToExport(report);
    file.Append(data);
    file.Finish();
}

/// Says what was asked, so that a period or company that holds nothing shows as the reason.
std::string NothingToPrint(const Asked& asked) {
    const std::string companies = asked.companies.value_or("");
    const bool single = !companies.empty() && companies.find_first_not_of("0123456789") == companies.npos;
    if (const auto& period = asked.period) {
        const auto& [start, end] = *period;
        if (companies.empty()) return Say("There is nothing to print from {1} to {2}.", {start, end});
        if (single) return Say("There is nothing to print for company {1} from {2} to {3}.", {companies, start, end});
        return Say("There is nothing to print for companies {1} from {2} to {3}.", {companies, start, end});
    }
    if (companies.empty()) return Say("There is nothing to print.");
    if (single) return Say("There is nothing to print for company {1}.", {companies});
    return Say("There is nothing to print for companies {1}.", {companies});
}

/// Whatever is likely to fail happens before the first file appears. A signal that came meanwhile ends the run in place of
/// them, and one that comes while they take their places waits until they have.
void PublishTogether(const std::vector<OutputFile*>& files) {
    for (OutputFile* file : files) file->Complete();
    {
        const Uninterrupted uninterrupted;
        if (!uninterrupted.Interrupted()) {
            for (OutputFile* file : files) file->Publish();
            return;
        }
    }
    // A request to end the process has ended it by now; a first Ctrl-C is a cancel.
    StopIfCancelled();
}

}  // namespace

ExitStatus Print(Catalog& catalog, const PrintJob& job) {
    const Definition& definition = catalog.Find(job.request.report);
    RefuseOverwritingOwnFiles(job);
    // Refused before any work: a file that held only the company list would pass for the report's figures.
    if (!job.exportFile.empty() && !definition.exports) throw NothingToExport(definition.name);
    AcceptCancel();

    // Opened first, so that a wrong folder shows before a long run and not after it.
    std::optional<OutputFile> pagesFile, exportFile;
    std::vector<OutputFile*> files;
    if (!job.output.empty()) files.push_back(&pagesFile.emplace(job.output));
    if (!job.exportFile.empty()) files.push_back(&exportFile.emplace(job.exportFile));

    Output standardOutput = StandardOutput();
    Printer printer{pagesFile ? pagesFile->Contents() : standardOutput, job, definition.title};
    std::optional<CsvWriter> exportRows;
    if (exportFile) exportRows.emplace(exportFile->Contents().Stream());
    Outcome outcome = RunReport(catalog, job, printer, exportRows ? &*exportRows : nullptr);
    StopIfCancelled();

    const bool hasErrors = std::ranges::count(outcome.messages, TTipoMensagem::Erro, &Message::kind) > 0;
    if (outcome.pages == 0) {
        Tell(hasErrors ? Say("Nothing was printed.") : NothingToPrint(outcome.asked));
        return hasErrors ? ExitStatus::Failed : ExitStatus::Success;
    }

    printer.Finish();
    if (exportRows) Export(outcome.mainDataSet, definition.name, *exportRows);
    PublishTogether(files);
    return hasErrors ? ExitStatus::PrintedWithErrors : ExitStatus::Success;
}

}  // namespace standin
