// Characters to and from UTF-8. It is inline because every character of a page passes through it.
#pragma once

#include <array>
#include <bit>
#include <string>
#include <string_view>

namespace standin {
namespace utf8 {

/// The first character that needs 1, 2, 3 and 4 bytes, and the end of Unicode.
inline constexpr std::array<char32_t, 5> kFirstOfLength{0, 0x80, 0x800, 0x10000, 0x110000};
inline constexpr int kBitsPerTrailByte = 6;
inline constexpr char32_t kTrailMark = 0x80;
inline constexpr char32_t kTrailBits = 0x3F;

constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace utf8

/// The bytes of a text's first `characters` characters; all of them where it has fewer.
inline std::size_t BytesOf(std::string_view text, int characters) {
    std::size_t at = 0;
    for (int seen = 0; at < text.size(); ++at) {
        const bool starts = (static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80U;
        if (starts && seen++ == characters) break;
    }
    return at;
}

/// Takes the first character off a text that is not empty. A byte that is not UTF-8 reads as Latin-1.
inline char32_t TakeCodePoint(std::string_view& text) {
    using namespace utf8;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4 || std::ssize(text) < length - 1) return lead;

    char32_t character = lead & (0x7F >> length);
    for (const unsigned char trail : text.substr(0, length - 1)) {
        if ((trail & ~kTrailBits) != kTrailMark) return lead;
        character = character << kBitsPerTrailByte | (trail & kTrailBits);
    }
    if (character < kFirstOfLength[length - 1] || character >= kFirstOfLength[length] || IsSurrogate(character)) return lead;
    text.remove_prefix(length - 1);
    return character;
}

inline void AppendUtf8(std::string& text, char32_t character) {
    using namespace utf8;
    int trails = 0;
    while (character >= kFirstOfLength[trails + 1]) ++trails;
    const char32_t leadMark = trails == 0 ? 0 : 0xFF80 >> trails;
    text += static_cast<char>(leadMark | character >> (kBitsPerTrailByte * trails));
    while (trails-- > 0) text += static_cast<char>(kTrailMark | (character >> (kBitsPerTrailByte * trails) & kTrailBits));
}

/// The text in valid UTF-8, each byte that is not UTF-8 read as Latin-1, as a page shows it.
inline std::string AsUtf8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) AppendUtf8(result, TakeCodePoint(text));
    return result;
}

}  // namespace standin
