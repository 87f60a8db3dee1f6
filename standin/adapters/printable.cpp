#include "standin/adapters/printable.h"

#include <cstdint>
#include <cstring>

#include "standin/core/utf8.h"

namespace standin {
namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

/// How many bytes at the start are blanks, letters, figures and signs of ASCII, told eight at a time: nearly all of a page is.
std::size_t PlainAsciiPrefix(std::string_view text) {
    constexpr std::uint64_t kEachByte = 0x0101010101010101, kHighBits = 0x8080808080808080;
    std::size_t plain = 0;
    for (std::uint64_t word = 0; plain + sizeof word <= text.size(); plain += sizeof word) {
        std::memcpy(&word, text.data() + plain, sizeof word);
        const std::uint64_t belowBlank = (word - kEachByte * ' ') & ~word & kHighBits;
        const std::uint64_t aboveTilde = ((word + kEachByte * (0x7F - '~')) | word) & kHighBits;
        if ((belowBlank | aboveTilde) != 0) break;
    }
    return plain;
}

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
    const std::size_t plain = PlainAsciiPrefix(text);
    text.remove_prefix(plain);
    auto length = static_cast<int>(plain);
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
