// Judges a page by where its ink falls: objects may overlap, as long as what they show does not.
#include "tests/all_definitions/page_faults.h"

#include <algorithm>
#include <ranges>
#include <regex>
#include <set>

#include "host/text.h"
#include "standin/engine/font_metrics.h"

namespace all_definitions {
namespace {

using standin::Page;
using standin::PageText;
using Faults = std::vector<std::string>;

/// Letters have about this much air around them, so that a hanging ")" may touch its amount.
constexpr float kTolerance = 1;

// The rectangle that a text's visible letters fill, in the page's units. It points into the page's
// own texts, so the page must outlive it unchanged. FindOffPaper builds one without a text, which
// Named must not be given.
struct Ink {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    const PageText* text = nullptr;
};

bool IsCut(const PageText& text) { return text.shown < text.text.size(); }

/// Of every text that is more than blanks, from top to bottom.
std::vector<Ink> InksOf(const Page& page) {
    std::vector<Ink> inks;
    for (const PageText& text : page.texts) {
        const std::size_t first = text.text.find_first_not_of(' ');
        // A text of blanks has no ink and is never judged. Past this line the search for the last
        // letter always finds one.
        if (first == std::string::npos) continue;
        // A cut text ends in what it shows, so blanks at the end of its full text say nothing
        // about its right edge.
        const std::size_t trailing = IsCut(text) ? 0 : text.text.size() - 1 - text.text.find_last_not_of(' ');
        const float blank = standin::TextWidth(" ", text.font) * text.squeeze;
        // The box may be taller than its letters: one from 10 to 30 with a font height of 12 has
        // ink from 14 to 26.
        const float middle = text.box.top + text.box.height / 2.0f;
        const float half = standin::FontHeight(text.font) / 2;
        inks.push_back({text.left + static_cast<float>(first - text.indent) * blank, middle - half,
                        text.left + text.width - trailing * blank, middle + half, &text});
    }
    // FindOverlaps stops early and relies on this order.
    std::ranges::stable_sort(inks, {}, &Ink::top);
    return inks;
}

// Positions are truncated to whole units, so ink that starts at -0.4 leaves the paper yet is named
// as from 0.
std::string Named(const Page& page, const Ink& ink) {
    return "\"" + Trim(ink.text->text) + "\" (band " + std::to_string(page.bands.at(ink.text->band).number) + ", from " +
           std::to_string(static_cast<int>(ink.left)) + " to " + std::to_string(static_cast<int>(ink.right)) + ")";
}

// Once one ink starts too low to touch, all after it do too, which ends the inner loop. Both
// directions allow the tolerance: inks from 10 to 60 and from 59 to 90 share one unit and pass.
void FindOverlaps(const Page& page, const std::vector<Ink>& inks, Faults& faults) {
    for (auto one = inks.begin(); one != inks.end(); ++one)
        for (auto other = one + 1; other != inks.end() && other->top < one->bottom - kTolerance; ++other)
            if (std::min(one->right, other->right) - std::max(one->left, other->left) > kTolerance)
                faults.push_back(Named(page, *one) + " overlaps " + Named(page, *other));
}

/// A narrative may lose its tail, but not half an amount, nor the amount that it leads up to.
bool CutsAmount(const PageText& text) {
    if (!IsCut(text)) return false;
    static const std::regex kAmount{R"(\d[\d.]*,\d\d+ ?[)%DC]? *)"};
    for (std::sregex_iterator amount{text.text.begin(), text.text.end(), kAmount}, none; amount != none; ++amount) {
        const std::size_t start = amount->position();
        const std::size_t end = start + Trim(amount->str()).size();
        // In "Saldo 1.234,56" the amount spans 6 to 14. Showing 10 characters halves it, and
        // showing 5 loses the amount that ends the text, so both are faults. In "Pago 10,00 em
        // maio", showing 4 drops the amount whole with the tail after it, which is allowed.
        if (text.shown < end && (start < text.shown || amount->suffix().length() == 0)) return true;
    }
    return false;
}

bool HasUnfilledName(const std::string& text) {
    // "[INDICE]" is data: the listings of ratios show it as the user wrote it.
    static const std::regex kName{R"(\[(?!INDICE\])[A-Za-z_][\w.]*\])"};
    // Only the exact "[INDICE]" is excepted, so "[INDICES]" is still reported. Brackets around a
    // number, as in "[12]", are no name.
    return text.find('[') != text.npos && std::regex_search(text, kName);
}

bool LeavesPaper(const Page& page, const Ink& ink, PageRules rules) {
    // Ink that ends exactly on an edge is still on the paper; there is no tolerance here.
    return ink.left < 0 || ink.top < 0 || ink.bottom > page.height || (ink.right > page.width && !rules.mayPassRightEdge);
}

void FindOffPaper(const Page& page, const auto& objects, const std::string& kind, PageRules rules, Faults& faults) {
    for (const auto& object : objects) {
        const float left = object.box.left;
        const float top = object.box.top;
        if (LeavesPaper(page, {left, top, left + object.box.width, top + object.box.height}, rules))
            faults.push_back(kind + " at " + std::to_string(object.box.left) + ", " + std::to_string(object.box.top) +
                             " leaves the paper");
    }
}

// Lines and images alone leave a page blank, while a single chart does not. A page without any ink
// counts as blank too.
bool IsBlank(const Page& page, const std::vector<Ink>& inks) {
    return page.charts.empty() && std::ranges::all_of(inks, [&](const Ink& ink) {
               const int band = page.bands.at(ink.text->band).number;
               return band == SectionCabecalhoPagina || band == SectionRodapePagina;
           });
}

/// "Total", "Totais", "Subtotal", also letter-spaced, in any case.
bool IsTotal(const std::string& text) {
    // No letter may adjoin the word, so "T O T A L" and "Sub total" match but "Totalizador" does
    // not.
    static const std::regex kTotal{R"((^|[^a-z])(sub ?)?t ?o ?t ?a ?(l|i ?s)([^a-z]|$))", std::regex::icase};
    return std::regex_search(text, kTotal);
}

bool HasAmount(const std::string& text) {
    static const std::regex kAmount{R"(\d,\d\d)"};
    return std::regex_search(text, kAmount);
}

/// Also letter-spaced.
bool HasWords(const std::string& text) {
    // Two letters are needed, so the lone D or C after an amount does not count as words.
    static const std::regex kWords{"[A-Za-z] ?[A-Za-z]"};
    return std::regex_search(text, kWords);
}

}  // namespace

bool HoldsOnlyTotals(const Page& page) {
    enum Kind { kNone, kOther, kTotal };
    // These three lists run parallel to the page's bands, and a text's band is the index into
    // them. A band's number is something else: several printed bands can share it.
    std::vector<Kind> kinds(page.bands.size(), kNone);
    std::vector<bool> amounts(page.bands.size()), words(page.bands.size());
    for (const PageText& text : page.texts) {
        amounts[text.band] = amounts[text.band] || HasAmount(text.text);
        words[text.band] = words[text.band] || HasWords(text.text);
        if (IsTotal(text.text)) kinds[text.band] = kTotal;
    }
    std::set<int> totalBands;
    for (std::size_t band = 0; band < kinds.size(); ++band)
        if (kinds[band] == kTotal && amounts[band]) totalBands.insert(page.bands[band].number);
    // Without a total that has an amount there is nothing to judge, so a blank page is not
    // reported here as well.
    if (totalBands.empty()) return false;
    for (std::size_t band = 0; band < kinds.size(); ++band) {
        if (kinds[band] == kTotal) continue;
        // If band 5 prints a total, another band 5 with only the words "Despesas" counts as a line
        // and clears the page. The same words in a band 3 that prints no total are a mere heading
        // and do not.
        if (amounts[band] || (words[band] && totalBands.contains(page.bands[band].number))) return false;
    }
    return true;
}

// Bands are taken in the order in which the page holds them. Those without an amount, such as
// headings, are passed over, and the first with one decides. A page without amounts gives false.
bool OpensWithATotal(const Page& page) {
    for (std::size_t band = 0; band < page.bands.size(); ++band) {
        auto texts = page.texts | std::views::filter([&](const PageText& text) { return text.band == static_cast<int>(band); });
        if (std::ranges::none_of(texts, [](const PageText& text) { return HasAmount(text.text); })) continue;
        return std::ranges::any_of(texts, [](const PageText& text) { return IsTotal(text.text); });
    }
    return false;
}

// An empty result means that no fault was found. OpensWithATotal is not consulted here, so a
// caller that cares must ask it separately.
Faults FaultsOf(const Page& page, PageRules rules) {
    Faults faults;
    const std::vector<Ink> inks = InksOf(page);
    FindOverlaps(page, inks, faults);
    for (const Ink& ink : inks) {
        if (CutsAmount(*ink.text)) faults.push_back(Named(page, ink) + " has its amount cut");
        if (HasUnfilledName(ink.text->text)) faults.push_back(Named(page, ink) + " has an unfilled name");
        if (LeavesPaper(page, ink, rules)) faults.push_back(Named(page, ink) + " leaves the paper");
    }
    FindOffPaper(page, page.lines, "a line", rules, faults);
    FindOffPaper(page, page.images, "an image", rules, faults);
    FindOffPaper(page, page.charts, "a chart", rules, faults);
    if (!rules.mayBeBlank && IsBlank(page, inks)) faults.push_back("it is blank but for header and footer");
    if (HoldsOnlyTotals(page)) faults.push_back("its only figures are totals, apart from the lines that they close");
    return faults;
}

}  // namespace all_definitions
