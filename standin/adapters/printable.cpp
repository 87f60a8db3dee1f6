#include "standin/adapters/printable.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "standin/core/utf8.h"

namespace standin {
namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

/// Whether the bytes at `bytes` that make a Word are all blanks, letters, figures and signs of ASCII: nearly all of a page is.
template <class Word>
bool IsPlainWord(const char* bytes) {
    constexpr auto kEachByte = static_cast<Word>(0x0101010101010101), kHighBits = static_cast<Word>(0x8080808080808080);
    Word word = 0;
    std::memcpy(&word, bytes, sizeof word);
    const Word belowBlank = (word - kEachByte * ' ') & ~word & kHighBits;
    const Word aboveTilde = ((word + kEachByte * (0x7F - '~')) | word) & kHighBits;
    return (belowBlank | aboveTilde) == 0;
}

/// How many bytes at the start are plain, told eight at a time.
std::size_t PlainAsciiPrefix(std::string_view text) {
    std::size_t plain = 0;
    while (plain + sizeof(std::uint64_t) <= text.size() && IsPlainWord<std::uint64_t>(text.data() + plain))
        plain += sizeof(std::uint64_t);
    return plain;
}

/// Whether the whole text is plain. The last word read overlaps the one before, so that a short text takes one or two looks.
bool IsPlainAscii(std::string_view text) {
    const char* const bytes = text.data();
    const std::size_t size = text.size();
    if (size >= sizeof(std::uint64_t)) {
        for (std::size_t at = 0; at + sizeof(std::uint64_t) < size; at += sizeof(std::uint64_t))
            if (!IsPlainWord<std::uint64_t>(bytes + at)) return false;
        return IsPlainWord<std::uint64_t>(bytes + size - sizeof(std::uint64_t));
    }
    if (size >= sizeof(std::uint32_t))
        return IsPlainWord<std::uint32_t>(bytes) && IsPlainWord<std::uint32_t>(bytes + size - sizeof(std::uint32_t));
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c - ' ') <= '~' - ' '; });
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
    if (IsPlainAscii(text)) return static_cast<int>(text.size());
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
