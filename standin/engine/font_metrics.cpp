/*
 * Measures text by adding up built-in character advances, and finds how much of a text fits a
 * width. Sums stay whole numbers, in parts of kEm, and InUnits turns a finished sum into layout
 * units, so rounding does not pile up from character to character. Measuring and fitting both take
 * eight plain ASCII bytes at a time while they can, then go on character by character, decoding
 * UTF-8 where needed. For fitting, WidestAdvance first turns the width into a limit in the same
 * whole numbers.
 */
#include "standin/engine/font_metrics.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "standin/core/byte_words.h"
#include "standin/core/utf8.h"

namespace standin {
namespace {

constexpr int kEm = 2048;

// Advance widths of Latin-1, in parts of kEm. The italic faces have the same.
using Advances = std::array<std::uint16_t, 256>;
constexpr Advances kRegular{
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    569,  569,  727,  1139, 1139, 1821, 1366, 391,
    682,  682,  797,  1196, 569,  682,  569,  569,  1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,
    1196, 1196, 1196, 1139, 2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569,  569,  569,  961,  1139, 682,  1139, 1139, 1024,
    1139, 1139, 569,  1139, 1139, 455,  455,  1024, 455,  1706, 1139, 1139, 1139, 1139, 682,  1024, 569,  1139, 1024, 1479,
    1024, 1024, 1024, 684,  532,  684,  1196, 0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    569,  682,  1139, 1139, 1139, 1139, 532,  1139, 682,  1509, 758,  1139, 1196, 682,  1509, 1131, 819,  1124, 682,  682,
    682,  1180, 1100, 569,  682,  682,  748,  1139, 1708, 1708, 1708, 1251, 1366, 1366, 1366, 1366, 1366, 1366, 2048, 1479,
    1366, 1366, 1366, 1366, 569,  569,  569,  569,  1479, 1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479,
    1479, 1366, 1366, 1251, 1139, 1139, 1139, 1139, 1139, 1139, 1821, 1024, 1139, 1139, 1139, 1139, 569,  569,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1124, 1251, 1139, 1139, 1139, 1139, 1024, 1139, 1024};
constexpr Advances kBold{
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    569,  682,  971,  1139, 1139, 1821, 1479, 487,
    682,  682,  797,  1196, 569,  682,  569,  569,  1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 682,  682,
    1196, 1196, 1196, 1251, 1997, 1479, 1479, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1139, 1479, 1251, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 682,  569,  682,  1196, 1139, 682,  1139, 1251, 1139,
    1251, 1139, 682,  1251, 1251, 569,  569,  1139, 569,  1821, 1251, 1251, 1251, 1251, 797,  1139, 682,  1251, 1139, 1593,
    1139, 1139, 1024, 797,  573,  797,  1196, 0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    569,  682,  1139, 1139, 1139, 1139, 573,  1139, 682,  1509, 758,  1139, 1196, 682,  1509, 1131, 819,  1124, 682,  682,
    682,  1180, 1139, 569,  682,  682,  748,  1139, 1708, 1708, 1708, 1251, 1479, 1479, 1479, 1479, 1479, 1479, 2048, 1479,
    1366, 1366, 1366, 1366, 569,  569,  569,  569,  1479, 1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479,
    1479, 1366, 1366, 1251, 1139, 1139, 1139, 1139, 1139, 1139, 1821, 1139, 1139, 1139, 1139, 1139, 569,  569,  569,  569,
    1251, 1251, 1251, 1251, 1251, 1251, 1251, 1124, 1251, 1251, 1251, 1251, 1251, 1139, 1251, 1139};

struct Sign {
    char32_t code;
    int regular;
    int bold;
};
// Signs beyond Latin-1. An entry with a code below 256 would never be reached, because Advance
// answers those from the tables first.
constexpr Sign kSigns[]{{U'–', 1139, 1139}, {U'—', 2048, 2048}, {U'‘', 455, 569},   {U'’', 455, 569},   {U'‚', 455, 569},
                        {U'“', 682, 1024},  {U'”', 682, 1024},  {U'„', 682, 1024},  {U'†', 1139, 1139}, {U'•', 717, 717},
                        {U'…', 2048, 2048}, {U'‰', 2048, 2048}, {U'€', 1139, 1139}, {U'™', 2048, 2048}, {U'−', 1196, 1196},
                        {U'≤', 1124, 1124}, {U'≥', 1124, 1124}};

int Advance(char32_t code, bool bold) {
    const Advances& latin = bold ? kBold : kRegular;
    if (code < latin.size()) return latin[code];
    // A combining accent sits on the letter before it, so "e" followed by U+0301 is as wide as "e"
    // alone.
    const bool combiningAccent = code >= 0x300 && code <= 0x36F;
    if (combiningAccent) return 0;
    const auto* sign = std::ranges::find(kSigns, code, &Sign::code);
    // A character that is not listed counts as wide as an "H", 1479 in either weight, so it still
    // takes up room when lines are wrapped.
    if (sign == std::end(kSigns)) return latin['H'];
    return bold ? sign->bold : sign->regular;
}

/// Of the character at `next`, which it moves past, and whether that character is plain. Plain ASCII, nearly all of a page, is
/// one look-up.
inline int TakeAdvance(const char*& next, const char* end, const Advances& latin, bool bold, bool& plain) {
    const auto byte = static_cast<unsigned char>(*next);
    // A byte below 0x80 is a whole character in UTF-8, and its value is also its index in the
    // table.
    if (byte < 0x80) {
        ++next;
        // Control characters and DEL have advance 0 in the tables but still make the text not
        // plain.
        plain = plain && byte >= ' ' && byte <= '~';
        return latin[byte];
    }
    plain = false;
    std::string_view rest{next, static_cast<std::size_t>(end - next)};
    // TakeCodePoint shortens `rest` from the front, and `next` follows it. The callers' loops rely
    // on it taking at least one byte each time.
    const int advance = Advance(TakeCodePoint(rest), bold);
    next = rest.data();
    return advance;
}

// Weight alone picks the table; italics make no difference.
const Advances& LatinOf(const TFont& font) { return font.style.negrito ? kBold : kRegular; }

constexpr std::size_t kWordBytes = 8;

template <class Word>
bool HasOnlyPlain(Word word) {
    return !byte_words::AnyBelow(word, ' ') && !byte_words::AnyAbove(word, '~');
}

/// Eight plain bytes.
bool IsPlainWord(const char* bytes) { return HasOnlyPlain(byte_words::Read<std::uint64_t>(bytes)); }

inline int WordAdvance(const char* bytes, const Advances& latin) {
    const auto at = [&](std::size_t i) { return latin[static_cast<unsigned char>(bytes[i])]; };
    return at(0) + at(1) + at(2) + at(3) + at(4) + at(5) + at(6) + at(7);
}

/// Adds the advances of the characters from `next` on to `advance` while it stays at most `limit`, and answers where it stopped.
/// A start of plain ASCII is added eight bytes at a time. `plain` is cleared by any character added that is not plain.
const char* AddAdvances(const char* next, const char* end, const TFont& font, std::int64_t limit, std::int64_t& advance,
                        bool& plain) {
    const Advances& latin = LatinOf(font);
    // The length is tested before IsPlainWord reads eight bytes, so nothing past the end is read.
    // `plain` needs no change here, since the words added are plain.
    for (; static_cast<std::size_t>(end - next) >= kWordBytes && IsPlainWord(next); next += kWordBytes) {
        const std::int64_t after = advance + WordAdvance(next, latin);
        // A word that goes over the limit is left for the loop below, which finds the character to
        // stop at. With a limit of 5000, eight regular digits make 9112, so the word is refused;
        // the loop then adds four digits, 4556, and stops before the fifth, 5695.
        if (after > limit) break;
        advance = after;
    }
    while (next != end) {
        const char* following = next;
        // The character is tried on copies, so that one that does not fit neither moves `next` nor
        // clears `plain`.
        bool plainToo = plain;
        const std::int64_t after = advance + TakeAdvance(following, end, latin, font.style.negrito, plainToo);
        // Equal to the limit still fits, so a combining accent, which adds 0, stays with its
        // letter on a line that is exactly full.
        if (after > limit) break;
        advance = after;
        plain = plainToo;
        next = following;
    }
    return next;
}

// At size 12 the height is 16, so four regular digits, 4556, are 4556 * 16 / 2048 = 35.59375 units
// wide.
float InUnits(std::int64_t advance, const TFont& font) { return static_cast<float>(advance) * FontHeight(font) / kEm; }

/// The largest advance that InUnits, rounding as it does, finds no wider than `width`, so that a line is fitted by adding whole
/// numbers. None where the font or the width is out of the ordinary.
std::optional<std::int64_t> WidestAdvance(const TFont& font, float width) {
    constexpr float kWidest = 1e9F;
    // Written as a negation so that a NaN width, for which every comparison is false, also gives
    // none. The bound on the width also limits what the cast below must hold, and a height of zero
    // would divide by zero.
    if (FontHeight(font) <= 0 || !(width < kWidest)) return std::nullopt;
    // Below zero, so that not even a character of advance 0 fits.
    if (width < 0) return -1;
    // The quotient is cut to a whole number: at size 12 a width of 35.6 gives 4556.8, so 4556.
    // InUnits rounds in float and may disagree with that near the edge, so the two loops move the
    // result until it agrees with InUnits.
    auto advance = static_cast<std::int64_t>(static_cast<double>(width) * kEm / FontHeight(font));
    while (advance > 0 && InUnits(advance, font) > width) --advance;
    while (InUnits(advance + 1, font) <= width) ++advance;
    return advance;
}

}  // namespace

Extent Measure(std::string_view utf8, const TFont& font) {
    const Advances& latin = LatinOf(font);
    const char* next = utf8.data();
    const char* const end = next + utf8.size();
    std::int64_t advance = 0;
    for (; static_cast<std::size_t>(end - next) >= kWordBytes && IsPlainWord(next); next += kWordBytes)
        advance += WordAdvance(next, latin);
    // Nearly every text is short, or ends in fewer plain bytes than a word: they are told plain at one or two looks, and then
    // each is one look-up.
    const std::string_view rest{next, static_cast<std::size_t>(end - next)};
    // A rest of eight bytes or more means that the loop above met a word that is not plain, so it
    // goes straight to the character loop.
    if (rest.size() < kWordBytes && !byte_words::AnyIn(rest, [](auto word) { return !HasOnlyPlain(word); })) {
        for (const char byte : rest) advance += latin[static_cast<unsigned char>(byte)];
        return {InUnits(advance, font), true};
    }
    // Goes on from where the word loop stopped; the plain words before it are already in the sum.
    // An empty text comes out as width 0 and plain on either path.
    bool plain = true;
    while (next != end) advance += TakeAdvance(next, end, latin, font.style.negrito, plain);
    return {InUnits(advance, font), plain};
}

float TextWidth(std::string_view utf8, const TFont& font) { return Measure(utf8, font).width; }

namespace {

/// How many bytes fit, their advance, and whether they are plain.
struct Fit {
    std::size_t bytes = 0;
    std::int64_t advance = 0;
    bool plain = true;
};

Fit Fitting(std::string_view utf8, const TFont& font, float width) {
    const char* const end = utf8.data() + utf8.size();
    Fit fit;
    if (const std::optional<std::int64_t> widest = WidestAdvance(font, width)) {
        fit.bytes = AddAdvances(utf8.data(), end, font, *widest, fit.advance, fit.plain) - utf8.data();
        return fit;
    }
    // Reached when WidestAdvance gives none, so each sum is converted and compared in layout
    // units. With a NaN width the comparison is never true and the whole text fits.
    const Advances& latin = LatinOf(font);
    for (const char* next = utf8.data(); next != end;) {
        const char* const start = next;
        bool plain = fit.plain;
        const std::int64_t after = fit.advance + TakeAdvance(next, end, latin, font.style.negrito, plain);
        if (InUnits(after, font) > width) {
            // The cut falls before the character that was too much, so it never splits a UTF-8
            // sequence that TakeAdvance took as one. The advance and `plain` still describe just
            // the bytes before it.
            fit.bytes = start - utf8.data();
            return fit;
        }
        fit.advance = after;
        fit.plain = plain;
    }
    fit.bytes = utf8.size();
    return fit;
}

}  // namespace

std::size_t FittingBytes(std::string_view utf8, const TFont& font, float width) { return Fitting(utf8, font, width).bytes; }

std::optional<Extent> FittingExtent(std::string_view utf8, const TFont& font, float width) {
    const Fit fit = Fitting(utf8, font, width);
    // Fewer bytes than the text has means that it would be cut. An empty text passes at any width,
    // even a negative one.
    if (fit.bytes != utf8.size()) return std::nullopt;
    return Extent{InUnits(fit.advance, font), fit.plain};
}

std::size_t FirstCharacterBytes(std::string_view utf8) {
    std::string_view rest = utf8;
    // An empty text skips the decoding and gives 0. For "ção" the answer is 2, the bytes of "ç".
    if (!rest.empty()) TakeCodePoint(rest);
    return utf8.size() - rest.size();
}

}  // namespace standin
