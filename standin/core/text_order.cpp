#include "standin/core/text_order.h"

#include <algorithm>

namespace standin {
namespace {

TextOrder installed = nullptr;

/// Digits and points compare alike in every order: the bytes alone decide, without the cost of asking.
bool Plain(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

}  // namespace

void SetTextOrder(TextOrder order) { installed = order; }

std::weak_ordering CompareTexts(std::string_view a, std::string_view b) {
    if (installed && !(Plain(a) && Plain(b))) {
        if (const int order = installed(a, b); order != 0)
            return order < 0 ? std::weak_ordering::less : std::weak_ordering::greater;
    }
    return a <=> b;
}

}  // namespace standin
