#include "standin/adapters/printable.h"

#include "standin/core/utf8.h"

namespace standin {
namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

char32_t TakePrintable(std::string_view& text) {
    const char32_t character = TakeCodePoint(text);
    return IsControl(character) ? U' ' : character;
}

std::string Printable(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) AppendUtf8(result, TakePrintable(text));
    return result;
}

std::optional<int> LengthIfPrintable(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) {
        if (text.front() >= ' ' && text.front() <= '~') {
            text.remove_prefix(1);
            continue;
        }
        const std::size_t before = text.size();
        const char32_t character = TakeCodePoint(text);
        if (before - text.size() == 1 || IsControl(character)) return {};
    }
    return length;
}

}  // namespace standin
