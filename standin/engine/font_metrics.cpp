#include "standin/engine/font_metrics.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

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
constexpr Sign kSigns[]{{U'–', 1139, 1139}, {U'—', 2048, 2048}, {U'‘', 455, 569},   {U'’', 455, 569},   {U'‚', 455, 569},
                        {U'“', 682, 1024},  {U'”', 682, 1024},  {U'„', 682, 1024},  {U'†', 1139, 1139}, {U'•', 717, 717},
                        {U'…', 2048, 2048}, {U'‰', 2048, 2048}, {U'€', 1139, 1139}, {U'™', 2048, 2048}, {U'−', 1196, 1196},
                        {U'≤', 1124, 1124}, {U'≥', 1124, 1124}};

int Advance(char32_t code, bool bold) {
    const Advances& latin = bold ? kBold : kRegular;
    if (code < latin.size()) return latin[code];
    const bool combiningAccent = code >= 0x300 && code <= 0x36F;
    if (combiningAccent) return 0;
    const auto* sign = std::ranges::find(kSigns, code, &Sign::code);
    if (sign == std::end(kSigns)) return latin['H'];
    return bold ? sign->bold : sign->regular;
}

/// Of the first character, which it takes off the text.
inline int TakeAdvance(std::string_view& text, bool bold) {
    const auto byte = static_cast<unsigned char>(text.front());
    if (byte >= 0x80) return Advance(TakeCodePoint(text), bold);
    text.remove_prefix(1);
    return (bold ? kBold : kRegular)[byte];
}

float InUnits(std::int64_t advance, const TFont& font) { return static_cast<float>(advance) * FontHeight(font) / kEm; }

/// The largest advance that InUnits, rounding as it does, finds no wider than `width`, so that a line is fitted by adding whole
/// numbers. None where the font or the width is out of the ordinary.
std::optional<std::int64_t> WidestAdvance(const TFont& font, float width) {
    constexpr float kWidest = 1e9F;
    if (FontHeight(font) <= 0 || !(width < kWidest)) return std::nullopt;
    if (width < 0) return -1;
    auto advance = static_cast<std::int64_t>(static_cast<double>(width) * kEm / FontHeight(font));
    while (advance > 0 && InUnits(advance, font) > width) --advance;
    while (InUnits(advance + 1, font) <= width) ++advance;
    return advance;
}

}  // namespace

float TextWidth(std::string_view utf8, const TFont& font) {
    std::int64_t advance = 0;
    while (!utf8.empty()) advance += TakeAdvance(utf8, font.style.negrito);
    return InUnits(advance, font);
}

namespace {

/// The bytes that fit, and the advance of those.
std::pair<std::size_t, std::int64_t> Fitting(std::string_view utf8, const TFont& font, float width) {
    const std::optional<std::int64_t> widest = WidestAdvance(font, width);
    std::int64_t advance = 0;
    for (std::string_view rest = utf8; !rest.empty();) {
        const std::size_t start = utf8.size() - rest.size();
        const std::int64_t before = advance;
        advance += TakeAdvance(rest, font.style.negrito);
        if (widest ? advance > *widest : InUnits(advance, font) > width) return {start, before};
    }
    return {utf8.size(), advance};
}

}  // namespace

std::size_t FittingBytes(std::string_view utf8, const TFont& font, float width) { return Fitting(utf8, font, width).first; }

std::optional<float> FittingWidth(std::string_view utf8, const TFont& font, float width) {
    const auto [bytes, advance] = Fitting(utf8, font, width);
    if (bytes != utf8.size()) return std::nullopt;
    return InUnits(advance, font);
}

std::size_t FirstCharacterBytes(std::string_view utf8) {
    std::string_view rest = utf8;
    if (!rest.empty()) TakeCodePoint(rest);
    return utf8.size() - rest.size();
}

}  // namespace standin
