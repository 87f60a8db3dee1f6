/*
 * Turns a typed list into intervals of texts or codes, and tells whether a code lies in one of
 * them. SplitSelection cleans the items for both kinds, so quotes and outer blanks are gone before
 * an interval is read. CodeSelection parses everything in its constructor, which is where a bad
 * item raises; Contains then only searches.
 */
#include "standin/core/selection.h"

#include <algorithm>

#include "host/errors.h"
#include "host/text.h"
#include "standin/core/conversions.h"

namespace standin {
namespace {

CodeSelection::Interval ParseInterval(std::string_view item) {
    const std::size_t dot = item.find('.');
    const auto first = ParseInteger(item.substr(0, dot));
    // Two dots are skipped for "5..9" and one for "5.9", so both give 5 to 9. Without a dot the
    // code is both ends.
    const auto last = dot == item.npos ? first : ParseInteger(item.substr(dot + (item.substr(dot).starts_with("..") ? 2 : 1)));
    if (!first || !last) throw EConversao{"\"" + std::string{item} + "\" não é um código nem um intervalo de códigos."};
    return {*first, *last};
}

}  // namespace

std::vector<std::string> SplitSelection(std::string_view text) {
    std::vector<std::string> items;
    for (std::string& item : StrToStrArray(text)) {
        std::erase_if(item, [](char c) { return c == '\'' || c == '"'; });
        if (const std::string_view trimmed = Trimmed(item); !trimmed.empty()) items.emplace_back(trimmed);
    }
    return items;
}

std::vector<TextInterval> TextIntervals(std::string_view text) {
    constexpr std::string_view kThrough = "..";
    std::vector<TextInterval> items;
    for (const std::string& item : SplitSelection(text)) {
        const std::size_t dots = item.find(kThrough);
        const std::string first = Trim(item.substr(0, dots));
        const std::string last = dots == item.npos ? first : Trim(item.substr(dots + kThrough.size()));
        if (first.empty() || last.empty()) throw EConversao{"Falta um dos limites do intervalo \"" + item + "\"."};
        items.push_back({first, last});
    }
    return items;
}

CodeSelection::CodeSelection(std::string_view text) {
    for (const std::string& item : SplitSelection(text)) intervals_.push_back(ParseInterval(item));
    reaches_ = intervals_;
    std::ranges::sort(reaches_, {}, &Interval::first);
    // "1..10;3..4;20" becomes 1..10, 3..10 and 20..20. For code 7 the last interval that starts no
    // later is 3..10, which holds it although 3..4 does not.
    for (std::size_t at = 1; at < reaches_.size(); ++at) reaches_[at].last = std::max(reaches_[at].last, reaches_[at - 1].last);
}

bool CodeSelection::Contains(TCodigo code) const {
    const auto later = std::ranges::upper_bound(reaches_, code, {}, &Interval::first);
    // The check against begin covers a code below every first one, where later[-1] would not
    // exist.
    return Empty() || (later != reaches_.begin() && code <= later[-1].last);
}

}  // namespace standin
