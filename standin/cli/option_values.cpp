/*
 * Reads the texts of the print command's options into a PrintJob, or raises UsageError. A cursor
 * over one value takes it apart from left to right, and its refusal quotes the whole value beside
 * the shape that was expected. The parsers of single options build on that cursor, and
 * ParsePrintJob runs them in turn, then fills the job from their results. An empty text stands for
 * an option that was not given.
 */
#include "standin/cli/option_values.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <thread>

#include "host/format.h"
#include "host/text.h"
#include "standin/core/words.h"

namespace standin {
namespace {

/// One value of an option, read from left to right.
class OptionValue {
public:
    /// The shape is what the value should be, in words of the user's language.
    OptionValue(std::string_view option, std::string shape, std::string_view text)
        : option_{option}, shape_{std::move(shape)}, text_{text}, rest_{text} {}

    /// Takes the text before the separator, which must not be empty, and the separator.
    std::string_view UpTo(char separator) {
        // A missing separator is refused like an empty part. From "1:2=3,4", UpTo(':') returns "1"
        // and leaves "2=3,4"; what is left may be empty, so a caller that needs it filled must
        // check.
        const auto end = rest_.find(separator);
        if (end == 0 || end == rest_.npos) Refuse();
        const auto part = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return part;
    }

    std::string_view Rest() const { return rest_; }

    template <class T>
    T Number(std::string_view digits) const {
        // from_chars skips no spaces and takes no plus sign, and it reports an overflow as an
        // error. It stops quietly at the first character that does not fit, as at the "a" of
        // "12a", hence the test that it reached the end.
        T number = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
        if (error != std::errc{} || end != digits.end() || number < 0) Refuse();
        return number;
    }

    TData Date(std::string_view text) const {
        try {
            return StrToDate(text);
        } catch (const EConversao&) {
            // Names just the date that failed, where Refuse would quote the whole value.
            throw UsageError{Say("{1} takes dates as dd/mm/yyyy, and \"{2}\" is none.", {option_, text})};
        }
    }

    [[noreturn]] void Refuse() const { throw UsageError{Say("{1} takes {2}, not \"{3}\".", {option_, shape_, text_})}; }

private:
    // The views point into the caller's texts, which must outlive this object and the parts that
    // UpTo returns. The shape is owned because callers pass a temporary.
    std::string_view option_;
    std::string shape_;
    std::string_view text_;
    std::string_view rest_;
};

// Names that differ only in case count as the same, so "Year=1" with "year=2" is refused, yet each
// name is kept as typed. Only the first "=" separates: "a=b=c" gives the name "a" and the value
// "b=c", and "a=" gives an empty value.
ParamValues ParseNamedValues(const std::string& option, const std::vector<std::string>& texts) {
    ParamValues values;
    std::set<std::string> seen;
    for (const auto& text : texts) {
        OptionValue value{option, Say("NAME=VALUE"), text};
        const std::string name{value.UpTo('=')};
        if (!seen.insert(AnsiUpperCase(name)).second) throw UsageError{Say("{1} gives {2} twice.", {option, name})};
        values.emplace_back(name, value.Rest());
    }
    return values;
}

BookRow ParseBook(const std::string& text) {
    OptionValue value{"--book", BookShape(), text};
    BookRow row;
    row.company = value.Number<TCodigo>(value.UpTo(':'));
    row.branch = value.Number<TCodigo>(value.UpTo('='));
    // "1:2=3,4" is company 1, branch 2, book 3, sheet 4. "1:2=off" disables the row and leaves
    // book and sheet at their defaults. The word must be in lower case: "OFF" is read as a book,
    // finds no comma and is refused.
    row.enabled = value.Rest() != "off";
    if (row.enabled) {
        row.book = value.Number<int>(value.UpTo(','));
        row.sheet = value.Number<int>(value.Rest());
    }
    return row;
}

std::vector<BookRow> ParseBooks(const std::vector<std::string>& texts) {
    std::vector<BookRow> rows;
    std::set<std::pair<TCodigo, TCodigo>> seen;
    for (const auto& text : texts) {
        const BookRow& row = rows.emplace_back(ParseBook(text));
        // Compares the numbers and not the texts, so "01:2=off" clashes with "1:2=3,4". The
        // message quotes what was typed before the "=".
        if (!seen.emplace(row.company, row.branch).second)
            throw UsageError{Say("{1} gives {2} twice.", {"--book", text.substr(0, text.find('='))})};
    }
    return rows;
}

TFiltroLctoCtb ParseEntryFilter(const std::string& text) {
    OptionValue value{"--entry-filter", EntryFilterShape(), text};
    TPeriodo period;
    period.inicial = value.Date(value.UpTo('-'));
    period.final = value.Date(value.UpTo(':'));
    // Equal dates pass and make a period of one day.
    if (period.final < period.inicial) throw UsageError{Say("The period of --entry-filter ends before it starts.")};

    TnStringArray origins;
    // Blank items are dropped before the count, so a list of nothing but blanks is refused like an
    // empty one. The rest is joined again with ";", trimmed and in upper case.
    for (const auto& item : StrToStrArray(value.Rest()))
        if (const std::string origin = Trim(item); !origin.empty()) origins.push_back(AnsiUpperCase(origin));
    if (origins.empty()) value.Refuse();
    std::string joined = Juntar(origins, ";");
    return {.periodo = period, .origens = std::move(joined)};
}

Settings ParseSettings(const PrintArguments& arguments) {
    Settings settings;
    for (const auto& global : ParseNamedValues("--global", arguments.globals)) settings.globals.insert(global);
    for (const auto& [name, level] : ParseNamedValues("--right", arguments.rights)) {
        // Counts bytes, so an accented letter in UTF-8 is refused. The message quotes the level
        // alone, without its name.
        if (level.size() != 1) OptionValue{"--right", Say("a level of one character"), level}.Refuse();
        settings.rights[name] = level.front();
    }
    if (!arguments.user.empty())
        settings.user = OptionValue{"--user", Say("a user's code"), arguments.user}.Number<TCodigo>(arguments.user);
    if (!arguments.entryFilter.empty()) settings.entryFilter = ParseEntryFilter(arguments.entryFilter);
    return settings;
}

/// More would only take memory: the pages waiting to be drawn are the same few whatever the count.
constexpr int kMostThreads = 256;

int ParseThreads(const std::string& text) {
    if (text.empty()) return CoresAvailable();
    const OptionValue value{"--threads", Say("a number of threads from 1 to {1}", {std::to_string(kMostThreads)}), text};
    const int threads = value.Number<int>(text);
    // Number has already refused signs and stray characters; this leaves out 0 and anything above
    // the limit.
    if (threads < 1 || threads > kMostThreads) value.Refuse();
    return threads;
}

// No output name means text. A name that is nothing but ".pdf" has no extension for
// std::filesystem, so it is refused.
OutputFormat FormatOf(const std::string& output) {
    const std::string extension = std::filesystem::path{output}.extension().string();
    if (SameText(extension, ".pdf")) return OutputFormat::Pdf;
    if (SameText(extension, ".txt") || output.empty()) return OutputFormat::Text;
    OptionValue{"-o", Say("FILE.pdf or FILE.txt"), output}.Refuse();
}

}  // namespace

std::string BookShape() { return Say("COMPANY:BRANCH=BOOK,SHEET"); }
std::string EntryFilterShape() { return Say("FROM-TO:ORIGINS"); }

int CoresAvailable() {
    cpu_set_t cores;
    // Counts the cores that this process may run on, which taskset or a container can make fewer
    // than the machine has. The call fails when the kernel's mask is larger than cpu_set_t; the
    // fallback may answer 0 when it does not know, hence the floor of 1.
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(CPU_COUNT(&cores), 1);
    return std::max<int>(std::thread::hardware_concurrency(), 1);
}

// When several options are wrong, the user hears of the first in the order of reading here, not in
// the order typed.
PrintJob ParsePrintJob(const PrintArguments& arguments) {
    // Every part that can refuse is read before the job is built: an aggregate whose later member raises would leave the earlier
    // ones to be destroyed twice by some compilers.
    ParamValues params = ParseNamedValues("-p", arguments.params);
    std::vector<BookRow> books = ParseBooks(arguments.books);
    Settings settings = ParseSettings(arguments);
    const OutputFormat format = FormatOf(arguments.output);
    const int threads = ParseThreads(arguments.threads);
    CheckLocation(arguments.database);

    PrintJob job;
    job.request.report = arguments.report;
    job.request.params = std::move(params);
    job.request.books = std::move(books);
    job.settings = std::move(settings);
    job.database = arguments.database;
    job.format = format;
    job.output = arguments.output;
    job.exportFile = arguments.exportFile;
    job.rowsFile = arguments.rowsFile;
    job.threads = threads;
    return job;
}

}  // namespace standin
