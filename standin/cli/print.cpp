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
        if (SameFile(target, job.database)) throw UsageError{"Writing " + target.string() + " would destroy the database."};
        if (SameFile(target, job.rowsFile)) throw UsageError{"Writing " + target.string() + " would destroy the file of --rows."};
    }
    if (SameFile(job.output, job.exportFile)) throw UsageError{"-o and --export both name " + job.output.string() + "."};
}

std::optional<TnClientDataSet> ReadCallerRows(const Definition& definition, const fs::path& file) {
    if (file.empty()) return std::nullopt;
    if (!definition.rows) throw UsageError{definition.name + " takes no --rows."};
    std::ifstream input{file, std::ios::binary};
    if (!input || is_directory(file)) throw EErro{"Cannot read " + file.string() + "."};
    return ReadCsv(input, file.string(), definition.rows->columns, definition.rows->balances);
}

/// Shows the message list when it ends, so also after a run that raised.
struct MessageList {
    const std::vector<Message>& messages;

    ~MessageList() {
        for (const auto& message : messages)
            std::cerr << (message.kind == TTipoMensagem::Erro ? "error: " : "warning: ") << message.text << '\n';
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
    if (CancelRequested()) throw EErro{"The run was cancelled."};
}

/// After the rows that it took during the run.
void Export(TnClientDataSet& data, const std::string& report, CsvWriter& file) {
    if (data.FieldCount() == 0) throw UsageError{report + " leaves no dataset for --export."};
    file.Append(data);
    file.Finish();
}

/// Whatever is likely to fail happens before the first file appears.
void PublishTogether(const std::vector<OutputFile*>& files) {
    for (OutputFile* file : files) file->Complete();
    StopIfCancelled();
    const Uninterrupted uninterrupted;
    for (OutputFile* file : files) file->Publish();
}

}  // namespace

ExitStatus Print(Catalog& catalog, const PrintJob& job) {
    const Definition& definition = catalog.Find(job.request.report);
    RefuseOverwritingOwnFiles(job);
    CatchInterrupts();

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
        Tell(hasErrors ? "Nothing was printed." : "There is nothing to print.");
        return hasErrors ? ExitStatus::Failed : ExitStatus::Success;
    }

    printer.Finish();
    if (exportRows) Export(outcome.mainDataSet, definition.name, *exportRows);
    PublishTogether(files);
    return hasErrors ? ExitStatus::PrintedWithErrors : ExitStatus::Success;
}

}  // namespace standin
