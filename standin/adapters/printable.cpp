#include "standin/adapters/printable.h"

#include <cstdint>

#include "standin/core/byte_words.h"
#include "standin/core/utf8.h"

namespace standin {
namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

/// Whether a word holds anything but blanks, letters, figures and signs of ASCII: nearly all of a page is those.
constexpr auto kHoldsOdd = [](auto word) { return byte_words::AnyBelow(word, ' ') || byte_words::AnyAbove(word, '~'); };

/// How many bytes at the start are plain, told eight at a time.
std::size_t PlainAsciiPrefix(std::string_view text) {
    std::size_t plain = 0;
    while (plain + sizeof(std::uint64_t) <= text.size() && !kHoldsOdd(byte_words::Read<std::uint64_t>(text.data() + plain)))
        plain += sizeof(std::uint64_t);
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
    if (!byte_words::AnyIn(text, kHoldsOdd)) return static_cast<int>(text.size());
    const std::size_t plain = PlainAsciiPrefix(text);
    auto length = static_cast<int>(plain);
    for (const char *next = text.data() + plain, *end = text.data() + text.size(); next != end; ++length) {
        if (static_cast<unsigned char>(*next - ' ') <= '~' - ' ') {
            ++next;
            continue;
        }
        std::string_view rest{next, static_cast<std::size_t>(end - next)};
        const char32_t character = TakeCodePoint(rest);
        if (rest.data() == next + 1 || IsControl(character)) return {};
        next = rest.data();
    }
    return length;
}

}  // namespace standin
