// Every definition, on the sample and on a book of many pages: no page ends with a heading whose lines are on the next, no page
// opens a block's figures without saying whose they are, and no page holds only totals.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string_view>

#include "tests/all_definitions/every.h"
#include "tests/all_definitions/grown_books.h"
#include "tests/all_definitions/page_faults.h"
#include "tests/support/books.h"
#include "tests/support/printout.h"

namespace all_definitions {
namespace {

using standin::ObjectDefinition;

bool Holds(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

bool IsLabel(const ObjectDefinition& object) { return object.kind == ObjectDefinition::Kind::Label; }

/// What the definition says of its bands: those that dress a page (its header, the column captions, the term and the
/// signatures), those that head a block of lines, those that say that a page goes on with one, those that print titles and
/// accounts in one style, the titles in bold, and those whose figures are all in bold, as a day's totals or the balance that a
/// page carries over are.
struct BandKinds {
    std::set<int> dressing{SectionCabecalhoPagina, SectionRodapePagina};
    std::set<int> headings;
    std::set<int> goingOn;
    std::set<int> titled;
    /// Of those, the bands whose lines with words and no figures are all titles in bold where the defaults print them.
    std::set<int> bareTitled;
    std::set<int> summing;
};

/// Captions are bold labels between rules; a heading is a band of bold or italic labels, none of them an amount, that shows what
/// the report fills in.
BandKinds KindsOf(const standin::Definition& definition) {
    BandKinds kinds;
    for (const auto& [number, band] : definition.bands) {
        std::vector<const ObjectDefinition*> labels;
        bool ruled = false, written = false;
        for (const auto& object : band.objects) {
            if (IsLabel(object) && !object.text.empty()) labels.push_back(&object);
            ruled = ruled || object.kind == ObjectDefinition::Kind::Line;
            const bool term = (object.kind == ObjectDefinition::Kind::Memo || object.kind == ObjectDefinition::Kind::RichMemo) &&
                              object.text.empty();
            written = written || term || Holds(object.text, "[cab") || Holds(object.text, "[ass");
        }
        if (std::ranges::any_of(band.objects, [](const auto& object) { return object.boldWhen.has_value(); }))
            kinds.titled.insert(number);
        const auto bold = [](const ObjectDefinition* label) { return label->font.style.negrito; };
        const auto styled = [](const ObjectDefinition* label) { return label->font.style.negrito || label->font.style.italico; };
        if (std::ranges::any_of(labels, [](const auto* label) { return Holds(label->text, "Continuação..."); }))
            kinds.goingOn.insert(number);
        else if (written || (ruled && labels.size() > 1 && std::ranges::all_of(labels, bold)))
            kinds.dressing.insert(number);
        else if (!labels.empty() && std::ranges::all_of(labels, styled) &&
                 std::ranges::none_of(labels, [](const auto* label) { return label->alignment == TAlignment::Direita; }) &&
                 std::ranges::any_of(band.objects, [](const auto& object) { return Holds(object.text, "["); }) &&
                 std::ranges::all_of(band.objects, [](const auto& object) {
                     return IsLabel(object) || object.kind == ObjectDefinition::Kind::Line;
                 }))
            kinds.headings.insert(number);
        else if (!labels.empty() && std::ranges::all_of(labels, bold))
            kinds.summing.insert(number);
    }
    return kinds;
}

bool HasAmount(const support::Line& line) {
    static const std::regex amount{R"(\d,\d\d)"};
    return std::ranges::any_of(line.cells, [](const std::string& cell) { return std::regex_search(cell, amount); });
}

/// Also letter-spaced.
bool HasWords(const support::Line& line) {
    static const std::regex words{"[A-Za-z] ?[A-Za-z]"};
    return std::ranges::any_of(line.cells, [](const std::string& cell) { return std::regex_search(cell, words); });
}

/// "Total", "Totais", "Subtotal", also letter-spaced, in any case.
bool IsTotal(const support::Line& line) {
    static const std::regex total{R"((^|[^a-z])(sub ?)?t ?o ?t ?a ?(l|i ?s)([^a-z]|$))", std::regex::icase};
    return std::ranges::any_of(line.cells, [](const std::string& cell) { return std::regex_search(cell, total); });
}

/// Whether a text names an account, a centre or a partner as the heading of what follows ("Conta: 403", "2003 - "): asked of
/// every line, so without a regular expression.
bool NamesABlock(std::string_view text) {
    const auto digit = [&](std::size_t at) { return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); };
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos && colon > 0 && text.substr(0, colon).find('|') == std::string_view::npos &&
        text.substr(colon + 1, 1) == " " && digit(colon + 2))
        return true;
    std::size_t code = 0;
    while (digit(code)) ++code;
    return code > 0 && text.substr(code, 3) == " - ";
}

/// What a line is to the page that holds it.
enum class Role { Other, Heading, Figures, GoesOn };

/// Where the definition does not say, a band that prints lines of figures both plain and in bold prints titles and accounts.
void FindTitled(const std::vector<support::Line>& lines, BandKinds& kinds) {
    std::set<int> plain, bold;
    for (const auto& line : lines) {
        if (!HasAmount(line) || IsTotal(line)) continue;
        (line.bold ? bold : plain).insert(line.band);
    }
    for (const int band : bold)
        if (plain.contains(band) && !kinds.summing.contains(band)) kinds.titled.insert(band);
}

/// The same from what the defaults print, and which of those bands print no plain line of words alone, such as a description
/// that goes on under its line.
void FindTitledByDefaults(const std::vector<support::Line>& lines, BandKinds& kinds) {
    FindTitled(lines, kinds);
    std::set<int> plainWords;
    for (const auto& line : lines)
        if (!line.bold && HasWords(line) && !HasAmount(line)) plainWords.insert(line.band);
    for (const int band : kinds.titled)
        if (!plainWords.contains(band)) kinds.bareTitled.insert(band);
}

/// The bands of titles and accounts that print a line in bold. In text nothing does, and a title of a band that prints no other
/// line of words alone is told by having words and no figures, as under totals below, where its figures print after its lines.
std::set<int> BoldBands(const std::vector<support::Line>& lines, const BandKinds& kinds) {
    std::set<int> bands;
    for (const auto& line : lines)
        if (line.bold && kinds.titled.contains(line.band)) bands.insert(line.band);
    return bands;
}

Role RoleOf(const support::Line& line, const BandKinds& kinds, const std::set<int>& boldBands) {
    if (line.cells.empty() || kinds.dressing.contains(line.band) || kinds.summing.contains(line.band)) return Role::Other;
    if (kinds.goingOn.contains(line.band) || std::ranges::count(line.cells, "Continuação...") > 0) return Role::GoesOn;
    if (IsTotal(line)) return Role::Other;
    // A line of words alone that names a block heads it, also in a band that prints figures too, as a sub-group's heading does
    // among the balances.
    if (NamesABlock(line.cells.front()) && HasWords(line) && !HasAmount(line)) return Role::Heading;
    // A band of its own, or a title in the band of its accounts: in bold where the definition says so, and else marked "S" in the
    // column of the account's kind.
    const auto inBold = [&] {
        if (boldBands.contains(line.band) || !kinds.bareTitled.contains(line.band)) return line.bold;
        return HasWords(line) && !HasAmount(line);
    };
    const bool title = kinds.titled.contains(line.band) ? inBold() : std::ranges::count(line.cells, "S") > 0;
    if (kinds.headings.contains(line.band) || title) return Role::Heading;
    return HasAmount(line) ? Role::Figures : Role::Other;
}

/// Whether a line's figures go on from one above: it has no words, and other lines of its band do.
std::set<int> BandsWithWords(const std::vector<support::Line>& lines) {
    std::set<int> bands;
    for (const auto& line : lines)
        if (HasWords(line)) bands.insert(line.band);
    return bands;
}

/// Of a page's body and the headings that the definition does not mark as such, the first line after what says that the page
/// goes on with a block, when it is a total: a title whose total follows it at once has its lines on the same page.
std::optional<std::size_t> OpeningTotal(const std::vector<std::size_t>& content, const std::vector<support::Line>& lines,
                                        const std::vector<Role>& roles, const BandKinds& kinds) {
    const auto opening = std::ranges::find_if(content, [&](std::size_t index) { return roles[index] != Role::GoesOn; });
    if (opening == content.end()) return std::nullopt;
    const auto& line = lines[*opening];
    if (!IsTotal(line) || !HasAmount(line) || kinds.dressing.contains(line.band)) return std::nullopt;
    return *opening;
}

/// The classification that a cell starts with, if it does: digits in groups set apart by dots.
std::string ClassificationOf(const std::string& cell) {
    static const std::regex classification{R"(^(\d+(?:\.\d+)*)(\s|$))"};
    std::smatch match;
    return std::regex_search(cell, match, classification) ? match[1].str() : std::string{};
}

/// Where a line of one tree heads the lines of another beneath it (an account its cost centres), each of those carries the
/// heading's code, and a classification that goes on from the heading's: the classification of the heading that it lies in.
std::string LiesIn(const support::Line& line, const support::Line& heading) {
    const auto& code = heading.cells.front();
    if (std::ranges::none_of(code, [](unsigned char c) { return std::isdigit(c); }) || std::ranges::count(line.cells, code) == 0)
        return {};
    for (const auto& above : heading.cells) {
        const auto classification = ClassificationOf(above);
        if (classification.empty()) continue;
        for (const auto& cell : line.cells)
            if (cell.starts_with(classification + ".")) return classification;
    }
    return {};
}

/// Whether a heading heads the heading of its band that follows it, set in deeper as a title under its own title is.
bool Heads(const support::Line& heading, const support::Line& below, Role role) {
    if (role != Role::Heading || heading.band != below.band || heading.raw.empty() || below.raw.empty()) return false;
    const auto indent = [](const std::string& text) { return text.find_first_not_of(' '); };
    return indent(below.raw.front()) > indent(heading.raw.front());
}

/// A heading that a page repeats after what says that it goes on with a block, before any figures, goes on with that block too: a
/// band that names again the sub-group that the page goes on with, under the group's "Continuação...".
void RepeatedHeadings(const std::vector<support::Line>& lines, std::vector<Role>& roles) {
    const support::Line* open = nullptr;
    int page = 0;
    bool goingOn = false;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const auto& line = lines[index];
        if (line.page != page) {
            page = line.page;
            goingOn = false;
        }
        if (roles[index] == Role::GoesOn) {
            goingOn = true;
        } else if (roles[index] == Role::Heading) {
            if (goingOn && open && line.Text() == open->Text()) {
                roles[index] = Role::GoesOn;
                continue;
            }
            open = &line;
            goingOn = false;
        } else if (roles[index] == Role::Figures) {
            goingOn = false;
        }
    }
}

/// Words without the blanks that set them apart, which one layout may place in one text and another in several.
std::string Unspaced(const std::vector<std::string>& cells) {
    std::string words;
    for (const auto& cell : cells) std::ranges::copy_if(cell, std::back_inserter(words), [](char c) { return c != ' '; });
    return words;
}

/// Whether the lines under a heading need not name it: a band of its own, or one that names an account or a centre.
bool StandsApart(const support::Line& heading, const BandKinds& kinds) {
    return kinds.headings.contains(heading.band) || NamesABlock(heading.cells.front());
}

/// A sentence for each page but the last that ends with a heading whose first line is on the next, for each page that opens
/// with figures of a block that it does not name, and for each whose body, after what says that it goes on with a block, opens
/// with a total: the lines that it closes are all on the page before. A line of figures alone goes on with the one above it.
/// Under a heading that is a band of its own or names an account or a centre, whose lines need not name it, the page must open
/// with a heading, or with a line that goes on with the block and repeats the innermost heading's first text, or the words of its
/// last: a line that names a title and its account goes on with the account alone.
TnStringArray PartedBlocks(const std::vector<standin::Page>& pages, BandKinds kinds) {
    const auto lines = support::ReadLines(pages);
    FindTitled(lines, kinds);
    // Of each page, the lines that are more than dressing.
    std::vector<std::vector<std::size_t>> body(pages.size());
    // The same with those headings, for the total that opens a page.
    std::vector<std::vector<std::size_t>> content(pages.size());
    std::vector<Role> roles;
    const auto boldBands = BoldBands(lines, kinds);
    for (const auto& line : lines) roles.push_back(RoleOf(line, kinds, boldBands));
    RepeatedHeadings(lines, roles);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const auto& line = lines[index];
        const bool ofBody = roles[index] != Role::Other || IsTotal(line);
        if (ofBody) body[line.page - 1].push_back(index);
        // A heading that the definition does not mark as one has words and no figures.
        if (ofBody || (!kinds.dressing.contains(line.band) && HasWords(line) && !HasAmount(line)))
            content[line.page - 1].push_back(index);
    }
    const auto withWords = BandsWithWords(lines);

    TnStringArray faults;
    const auto said = [&](std::size_t index, std::string_view what) {
        faults.push_back("page " + std::to_string(lines[index].page) + " " + std::string{what} + " " + lines[index].Text());
    };
    const support::Line* innermost = nullptr;
    std::vector<std::size_t> headings;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const auto& own = body[page];
        if (const auto total = OpeningTotal(content[page], lines, roles, kinds); page > 0 && total)
            said(*total, "opens with a total,");
        // Its first figures, and what comes before them.
        const auto figures = std::ranges::find(own, Role::Figures, [&](std::size_t index) { return roles[index]; });
        if (page > 0 && figures != own.end()) {
            const auto& line = lines[*figures];
            const bool heads = std::any_of(own.begin(), figures, [&](std::size_t index) { return roles[index] == Role::Heading; });
            const bool repeats = innermost && std::any_of(own.begin(), figures, [&](std::size_t index) {
                                     return roles[index] == Role::GoesOn &&
                                            (std::ranges::count(lines[index].cells, innermost->cells.front()) > 0 ||
                                             Holds(Unspaced(lines[index].cells), Unspaced({innermost->cells.back()})));
                                 });
            if (figures == own.begin() && !HasWords(line) && withWords.contains(line.band))
                said(*figures, "opens with");
            else if (innermost && StandsApart(*innermost, kinds) && !heads && !repeats)
                said(*figures, "opens without its heading,");
        }
        // Its first line, heading or not, where it lies in the block of a heading on a page before: a line above it names that one.
        const auto opening = std::ranges::find_if(own, [&](std::size_t index) { return roles[index] != Role::GoesOn; });
        if (page > 0 && opening != own.end()) {
            for (auto heading = headings.rbegin(); heading != headings.rend(); ++heading) {
                const auto classification = LiesIn(lines[*opening], lines[*heading]);
                if (classification.empty()) continue;
                const bool named = std::any_of(own.begin(), opening, [&](std::size_t index) {
                    return std::ranges::any_of(lines[index].cells, [&](const auto& cell) { return Holds(cell, classification); });
                });
                if (!named) said(*opening, "goes on with " + lines[*heading].Text() + " without naming it:");
                break;
            }
        }
        for (const std::size_t index : own)
            if (roles[index] == Role::Heading) {
                innermost = &lines[index];
                headings.push_back(index);
            }
        // A heading at the foot, and its first line, which no other heading comes before, or the heading under it, on the next
        // page.
        if (own.empty() || roles[own.back()] != Role::Heading || page + 1 == pages.size()) continue;
        const auto& next = body[page + 1];
        const auto first = std::ranges::find_if(next, [&](std::size_t index) { return roles[index] != Role::GoesOn; });
        if (first != next.end() && (roles[*first] == Role::Figures || Heads(lines[own.back()], lines[*first], roles[*first])))
            said(own.back(), "ends with");
    }
    return faults;
}

/// A sentence for each page whose first line below what dresses it and says what it goes on with is the further line of one that
/// the page before began, which says nothing of whose it is: of the band that ended that page, without figures, and starting right
/// of where most lines of that band start, in the column of a wrapped text.
TnStringArray OpenedTails(const std::vector<standin::Page>& pages, const BandKinds& kinds) {
    static const std::regex amount{R"(\d,\d\d)"};
    struct Row {
        int number = 0;
        int left = std::numeric_limits<int>::max();
        bool figures = false;
        bool goesOn = false;
        std::string text;
    };
    std::vector<std::vector<Row>> rows(pages.size());
    std::map<int, std::map<int, int>> starts;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const auto& page = pages[index];
        std::vector<Row> drawn(page.bands.size());
        for (std::size_t band = 0; band < page.bands.size(); ++band) drawn[band].number = page.bands[band].number;
        for (const auto& text : page.texts) {
            Row& row = drawn[static_cast<std::size_t>(text.band)];
            row.left = std::min(row.left, text.box.left);
            row.figures = row.figures || std::regex_search(text.text, amount);
            row.goesOn = row.goesOn || Holds(text.text, "Continuação...");
            row.text += (row.text.empty() ? "" : "|") + text.text;
        }
        for (Row& row : drawn) {
            if (row.text.empty() || row.goesOn || kinds.dressing.contains(row.number) || kinds.goingOn.contains(row.number))
                continue;
            ++starts[row.number][row.left];
            rows[index].push_back(std::move(row));
        }
    }
    std::set<int> withFigures;
    for (const auto& page : rows)
        for (const Row& row : page)
            if (row.figures) withFigures.insert(row.number);
    TnStringArray faults;
    for (std::size_t index = 1; index < pages.size(); ++index) {
        if (rows[index].empty() || rows[index - 1].empty()) continue;
        const Row& first = rows[index].front();
        if (first.number != rows[index - 1].back().number || first.figures || !withFigures.contains(first.number) ||
            kinds.headings.contains(first.number) || NamesABlock(first.text))
            continue;
        const auto& lefts = starts[first.number];
        const int usual = std::ranges::max_element(lefts, {}, [](const auto& left) { return left.second; })->first;
        if (first.left > usual)
            faults.push_back("page " + std::to_string(index + 1) + " opens with the rest of a line: " + first.text);
    }
    return faults;
}

}  // namespace

TEST_P(Every, KeepsEachHeadingWithItsLinesAndNamesTheBlockThatAPageGoesOnWith) {
    BandKinds kinds = KindsOf(Definition());
    // What the defaults print in bold tells the bands of titles for every run, also those in text or with no title in bold.
    FindTitledByDefaults(support::ReadLines(Try({GetParam()}, support::Sample()).pages), kinds);
    for (standin::Database* books : {&support::Sample(), &EntriesThreefold()}) {
        // The options in pairs and every line spacing on the sample; on the grown book, whose long books take minutes under the
        // sanitizers, the defaults.
        auto trials = books == &support::Sample() ? PlainAndPairwiseTrials() : PlainTrials();
        if (books == &support::Sample()) std::ranges::move(SpacedTrials(GetParam(), Definition(), {}), std::back_inserter(trials));
        ExpectNoFaults(trials, [&](const Trial& trial) {
            const Result result = Try(trial, *books);
            TnStringArray faults = result.faults;
            std::ranges::move(PartedBlocks(result.pages, kinds), std::back_inserter(faults));
            std::ranges::move(OpenedTails(result.pages, kinds), std::back_inserter(faults));
            for (std::size_t page = 0; page < result.pages.size(); ++page)
                if (HoldsOnlyTotals(result.pages[page]))
                    faults.push_back("page " + std::to_string(page + 1) + " holds only totals");
            if (books != &support::Sample() && !faults.empty()) faults.insert(faults.begin(), "(the entries three times over)");
            return faults;
        });
    }
    // The text output wraps at its own measure, which takes more lines than the paper's.
    auto asText = PlainTrials();
    for (Trial& trial : asText) trial.medium = standin::Medium::Text;
    ExpectNoFaults(asText, [&](const Trial& trial) {
        const Result result = Try(trial, support::Sample());
        TnStringArray faults = result.faults;
        std::ranges::move(OpenedTails(result.pages, kinds), std::back_inserter(faults));
        if (!faults.empty()) faults.insert(faults.begin(), "(as text)");
        return faults;
    });
}

}  // namespace all_definitions
