#include "standin/adapters/printable.h"

#include <array>
#include <bit>

namespace standin {
namespace {

/// The first character that needs 1, 2, 3 and 4 bytes, and the end of Unicode.
constexpr std::array<char32_t, 5> kFirstOfLength{0, 0x80, 0x800, 0x10000, 0x110000};
constexpr int kBitsPerTrailByte = 6;
constexpr char32_t kTrailMark = 0x80;
constexpr char32_t kTrailBits = 0x3F;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

char32_t Take(std::string_view& text) {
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

void Append(std::string& text, char32_t character) {
    int trails = 0;
    while (character >= kFirstOfLength[trails + 1]) ++trails;
    const char32_t leadMark = trails == 0 ? 0 : 0xFF80 >> trails;
    text += static_cast<char>(leadMark | character >> (kBitsPerTrailByte * trails));
    while (trails-- > 0) text += static_cast<char>(kTrailMark | (character >> (kBitsPerTrailByte * trails) & kTrailBits));
}

}  // namespace

char32_t TakePrintable(std::string_view& text) {
    const char32_t character = Take(text);
    return IsControl(character) ? U' ' : character;
}

std::string Printable(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) Append(result, TakePrintable(text));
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
        const char32_t character = Take(text);
        if (before - text.size() == 1 || IsControl(character)) return {};
    }
    return length;
}

}  // namespace standin
