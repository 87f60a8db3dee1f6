// Every definition whose pages have a graphic form, on the sample and on books of many pages: each page that holds the frame's
// sides closes them with the frame's rule, also where the engine itself ended the page because a line took more room than its fit
// asked for.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <set>

#include "tests/all_definitions/every.h"
#include "tests/all_definitions/grown_books.h"
#include "tests/support/books.h"

namespace all_definitions {
namespace {

using standin::ObjectDefinition;

bool IsLine(const ObjectDefinition& object) { return object.kind == ObjectDefinition::Kind::Line; }

/// What the definition says of its frame: the bands over which it lays the frame's sides, vertical rules drawn only in the graphic
/// form, the flag that asks for that form, and the bands of the rule that closes the frame, a band of no height that is a line.
struct Frame {
    std::set<int> sided;
    std::set<int> closing;
    ObjectDefinition::Condition graphic;
};

std::optional<Frame> FrameOf(const standin::Definition& definition) {
    Frame frame;
    for (const auto& [number, band] : definition.bands) {
        for (const auto& object : band.objects)
            if (IsLine(object) && object.box.width == 0 && object.when.size() == 1 && object.when.front().equal) {
                frame.sided.insert(number);
                frame.graphic = object.when.front();
            }
        if (band.height == 0 && !band.objects.empty() && std::ranges::all_of(band.objects, IsLine)) frame.closing.insert(number);
    }
    if (frame.sided.empty() || frame.closing.empty()) return std::nullopt;
    // A definition that fixes the flag at another value has no graphic form.
    const auto flag = std::ranges::find(definition.params, frame.graphic.param, &standin::ParamDefinition::name);
    if (flag == definition.params.end() || (flag->hidden && flag->defaultValue != frame.graphic.value)) return std::nullopt;
    return frame;
}

/// Whether the band drew the frame's sides: a vertical rule starts within it.
bool DrawsSides(const standin::Page& page, const standin::PageBand& band) {
    return std::ranges::any_of(page.lines, [&](const standin::PageLine& line) {
        return line.box.width == 0 && line.box.height > 0 && line.box.top >= band.top && line.box.top < band.top + band.height;
    });
}

/// A sentence for each page on which a band draws the frame's sides below the last closing rule, or with none.
TnStringArray OpenFrames(const std::vector<standin::Page>& pages, const Frame& frame) {
    TnStringArray faults;
    for (const auto& page : pages) {
        const standin::PageBand* lastSided = nullptr;
        int closedAt = -1;
        for (const auto& band : page.bands) {
            if (frame.sided.contains(band.number) && (!lastSided || band.top >= lastSided->top) && DrawsSides(page, band))
                lastSided = &band;
            if (frame.closing.contains(band.number)) closedAt = std::max(closedAt, band.top);
        }
        if (lastSided && closedAt < lastSided->top + lastSided->height)
            faults.push_back("page " + std::to_string(page.number) + " leaves its frame open after band " +
                             std::to_string(lastSided->number) + " at " + std::to_string(lastSided->top));
    }
    return faults;
}

/// A long value for each prose that the user may type and a memo prints: the narratives of a term, and the recognition term that
/// the closing prints above the signatures.
standin::ParamValues LongTexts(const standin::Definition& definition) {
    std::string text;
    for (int sentence = 0; sentence < 12; ++sentence)
        text += "Reconhecemos a exatidão das contas e dos saldos demonstrados neste livro, conforme a escrituração. ";
    standin::ParamValues values;
    for (const auto& param : definition.params) {
        if (param.hidden || param.kind != standin::ParamDefinition::Kind::Text || !param.choices.empty()) continue;
        const bool shown = param.name == "pImpReconhecimento" || std::ranges::any_of(definition.bands, [&](const auto& band) {
                               return std::ranges::any_of(band.second.objects, [&](const ObjectDefinition& object) {
                                   return object.kind == ObjectDefinition::Kind::Memo &&
                                          object.text.find("[" + param.name + "]") != std::string::npos;
                               });
                           });
        if (shown) values.emplace_back(param.name, text);
    }
    return values;
}

EVERY_DEFINITION_WHERE(Framed, [](const standin::Definition& definition) { return FrameOf(definition).has_value(); });

TEST_P(Framed, ClosesTheFrameOfEveryPage) {
    const Frame frame = *FrameOf(Definition());
    const standin::ParamValues graphic{{frame.graphic.param, frame.graphic.value}};
    const bool settable = !std::ranges::find(Definition().params, frame.graphic.param, &standin::ParamDefinition::name)->hidden;
    // Long prose at every place of the page's foot, where the spacing can move it.
    standin::ParamValues longTexts = LongTexts(Definition());
    if (settable) longTexts.insert(longTexts.begin(), graphic.begin(), graphic.end());
    auto spaced = SpacedTrials(GetParam(), Definition(), longTexts);
    if (spaced.empty()) spaced.push_back({GetParam(), longTexts});
    ExpectNoFaults(spaced, [&](const Trial& trial) { return OpenFrames(Try(trial, support::Sample()).pages, frame); });
    for (standin::Database* books : {&support::Sample(), &EntriesThreefold(), &LongNarratives()}) {
        auto trials = books == &support::Sample() ? PlainAndPairwiseTrials() : PlainTrials();
        // Those that vary the flag draw no frame where they turn it off.
        if (settable)
            for (Trial& trial : trials) trial.params.insert(trial.params.begin(), graphic.begin(), graphic.end());
        ExpectNoFaults(trials, [&](const Trial& trial) {
            TnStringArray faults = OpenFrames(Try(trial, *books).pages, frame);
            if (books == &EntriesThreefold() && !faults.empty()) faults.insert(faults.begin(), "(the entries three times over)");
            if (books == &LongNarratives() && !faults.empty()) faults.insert(faults.begin(), "(with long narratives)");
            return faults;
        });
    }
}

}  // namespace
}  // namespace all_definitions
