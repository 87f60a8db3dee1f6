// Reads selections.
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

CodeSelection::CodeSelection(std::string_view text) {
    for (const std::string& item : SplitSelection(text)) intervals_.push_back(ParseInterval(item));
}

bool CodeSelection::Contains(TCodigo code) const {
    return Empty() || std::ranges::any_of(intervals_, [code](Interval each) { return each.first <= code && code <= each.last; });
}

}  // namespace standin
