/*
 * Runs a report and turns its pages into lines of text that a test can search and compare. Both
 * ways of printing end in PrintFrom, which opens a session, lets the run fill a page collector and
 * the outcome, and only then reads the lines; they differ in the catalogue they pass. Queries on a
 * Printout work on those lines, except that messages and exported rows come from the outcome.
 */
#include "tests/support/printout.h"

#include <algorithm>
#include <stdexcept>

#include "host/format.h"
#include "host/text.h"
#include "standin/adapters/installation.h"

namespace support {
namespace {

struct PageCollector : standin::PageSink {
    std::vector<standin::Page> pages;

    void Write(const standin::Page& page) override { pages.push_back(page); }
};

// Top weighs before left and is compared exactly, so a text one unit lower comes after the whole
// row above it, even if it starts further left. Texts at the same place keep the page's order.
Line ReadLine(int pageNumber, const standin::PageBand& band, std::vector<const standin::PageText*> texts) {
    std::ranges::stable_sort(texts, {}, [](const auto* text) { return std::pair{text->box.top, text->box.left}; });

    Line line{.page = pageNumber, .band = band.number, .background = band.background};
    bool allBold = true;
    for (const auto* text : texts) {
        const std::string cell = Trim(text->text);
        // Blank texts are dropped before the bold test, so an empty field in a plain font does not
        // spoil a bold band.
        if (cell.empty()) continue;
        allBold = allBold && text->font.style.negrito;
        // "(1.234,56" followed by ")" becomes the one cell "(1.234,56)", which Amount can read.
        // Both lists grow together, so an index means the same text in each.
        if (cell == ")" && !line.cells.empty()) {
            line.cells.back() += cell;
            line.raw.back() += text->text;
        } else {
            line.cells.push_back(cell);
            line.raw.push_back(text->text);
        }
    }
    line.bold = allBold && !line.cells.empty();
    return line;
}

}  // namespace

std::vector<Line> ReadLines(const std::vector<standin::Page>& pages) {
    std::vector<Line> lines;
    int pageNumber = 0;
    for (const auto& page : pages) {
        ++pageNumber;
        std::vector<std::vector<const standin::PageText*>> textsOfBand(page.bands.size());
        // A text names its band by index in the page; an index out of range throws here.
        for (const auto& text : page.texts) textsOfBand.at(text.band).push_back(&text);
        for (std::size_t band = 0; band < page.bands.size(); ++band)
            lines.push_back(ReadLine(pageNumber, page.bands[band], std::move(textsOfBand[band])));
    }
    return lines;
}

namespace {

auto Holding(const std::string& text) {
    return [&text](const Line& line) { return line.Text().find(text) != std::string::npos; };
}

Printout PrintFrom(standin::Catalog& catalog, standin::Database& books, const standin::Request& request,
                   const standin::Settings& settings) {
    // Run receives neither the books nor the settings; only the session does, so it has to exist
    // before the run and last through it.
    const standin::Session session{books, settings};
    PageCollector collector;
    Printout printout;
    standin::Run(catalog, request, collector, printout.outcome);
    if (printout.outcome.handlersLeft) throw std::logic_error{request.report + " left a handler installed."};
    printout.pages = std::move(collector.pages);
    printout.lines = ReadLines(printout.pages);
    return printout;
}

/// The built catalogue, in which every parameter of one report takes any text.
class LenientCatalog : public standin::Catalog {
public:
    // The definition is copied, so loosening its parameters leaves the shared catalogue as it was
    // for later prints.
    explicit LenientCatalog(const std::string& report) : definition_{support::Catalog().Find(report)} {
        for (auto& param : definition_.params) {
            param.kind = standin::ParamDefinition::Kind::Text;
            param.hidden = false;
        }
    }

    std::vector<std::string> Names() override { return support::Catalog().Names(); }
    const standin::Definition& Find(const std::string& name) override {
        return name == definition_.name ? definition_ : support::Catalog().Find(name);
    }
    standin::Plugin Load(const std::string& library) override { return support::Catalog().Load(library); }

private:
    standin::Definition definition_;
};

}  // namespace

std::string Line::Text() const { return Juntar(cells, "|"); }

// The lines keep printing order whatever the order of the numbers, and a number given twice does
// not repeat a line.
std::vector<Line> Printout::Lines(std::initializer_list<int> bands) const {
    std::vector<Line> chosen;
    for (const auto& line : lines)
        if (std::ranges::count(bands, line.band) > 0) chosen.push_back(line);
    return chosen;
}

std::vector<std::string> Printout::Texts(std::initializer_list<int> bands) const {
    std::vector<std::string> texts;
    for (const auto& line : Lines(bands)) texts.push_back(line.Text());
    return texts;
}

std::vector<int> Printout::Bands(int page) const {
    std::vector<int> bands;
    for (const auto& line : lines)
        if (line.page == page) bands.push_back(line.band);
    return bands;
}

const Line& Printout::Find(const std::string& text) const {
    // The text may span cells if it includes the "|" between them. The result refers into lines,
    // so the printout must outlive it.
    const auto found = std::ranges::find_if(lines, Holding(text));
    if (found == lines.end()) throw std::runtime_error{"No printed line holds \"" + text + "\"."};
    return *found;
}

bool Printout::Has(const std::string& text) const { return std::ranges::any_of(lines, Holding(text)); }

std::vector<std::string> Printout::Messages() const {
    std::vector<std::string> texts;
    for (const auto& message : outcome.messages) texts.push_back(message.text);
    return texts;
}

// Moves the dataset's cursor to the end, hence not const; each call starts again from the first
// row.
std::vector<std::string> Printout::Exported(std::initializer_list<const char*> columns) {
    TnClientDataSet& data = outcome.mainDataSet;
    std::vector<std::string> rows;
    for (data.First(); !data.Eof(); data.Next()) {
        std::vector<std::string> cells;
        for (const char* column : columns) cells.push_back(data[column].AsString());
        rows.push_back(Juntar(cells, "|"));
    }
    return rows;
}

Printout Print(standin::Database& books, const standin::Request& request, const standin::Settings& settings) {
    return PrintFrom(Catalog(), books, request, settings);
}

Printout Print(standin::Database& books, const std::string& report, const standin::ParamValues& params,
               const standin::Settings& settings) {
    return Print(books, standin::Request{.report = report, .params = params}, settings);
}

Printout PrintUnchecked(standin::Database& books, const std::string& report, const standin::ParamValues& params) {
    LenientCatalog catalog{report};
    return PrintFrom(catalog, books, {.report = report, .params = params}, {});
}

// The letter goes first, then the brackets, and each can flip the sign: "1.234,56C" gives
// -1234.56, but "(1.234,56)C" gives 1234.56. A leading minus is left to StrToFloat.
double Amount(const std::string& text) {
    std::string number = Trim(text);
    double sign = 1;
    if (number.ends_with('D') || number.ends_with('C')) {
        if (number.back() == 'C') sign = -sign;
        number = Trim(number.substr(0, number.size() - 1));
    }
    if (number.starts_with('(') && number.ends_with(')')) {
        sign = -sign;
        number = number.substr(1, number.size() - 2);
    }
    return sign * StrToFloat(StringReplace(number, ".", ""));
}

standin::Catalog& Catalog() {
    static standin::Installation built{BUILD_ROOT};
    return built;
}

int RoomLeft(const standin::Page& page) {
    int footer = 0, bottom = 0;
    // Bands at top 100 and 120, both 20 high, give a bottom of 140; the maximum makes their order
    // irrelevant. The footer counts by its height alone, wherever it stands.
    for (const auto& band : page.bands)
        if (band.number == SectionRodapePagina)
            footer = band.height;
        else
            bottom = std::max(bottom, band.top + band.height);
    return page.height - standin::kPageMargin - footer - bottom;
}

std::optional<std::size_t> BandShowing(const standin::Page& page, std::string_view text) {
    // Takes the first match in the page's order of texts, which need not be the topmost, and
    // compares the text untrimmed.
    const auto shown = std::ranges::find_if(page.texts, [&](const auto& line) { return line.text.ends_with(text); });
    if (shown == page.texts.end()) return std::nullopt;
    return static_cast<std::size_t>(shown->band);
}

}  // namespace support
