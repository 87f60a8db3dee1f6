// The measures of the one font, Liberation Sans, without kerning. They are built in, so that every output and every machine
// wraps lines at the same places.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "host/layout.h"

namespace standin {

/// Ends a text that was cut.
constexpr std::string_view kEllipsis = "…";

/// The font's size in layout units.
inline float FontHeight(const TFont& font) { return static_cast<float>(font.size) * 96 / 72; }

/// In layout units.
float TextWidth(std::string_view utf8, const TFont& font);

/// A text's width, and whether it is plain: only blanks, letters, figures and signs of ASCII, which every output shows as they
/// stand. Nearly every text of a page is, and whoever learns so here need not look at its bytes again.
struct Extent {
    float width = 0;
    bool plain = false;
};
Extent Measure(std::string_view utf8, const TFont& font);

/// The length of the longest run of whole characters at the text's start that is no wider than `width`.
std::size_t FittingBytes(std::string_view utf8, const TFont& font, float width);
/// The Extent of a text that FittingBytes would leave whole; none for one that it would cut.
std::optional<Extent> FittingExtent(std::string_view utf8, const TFont& font, float width);

std::size_t FirstCharacterBytes(std::string_view utf8);

}  // namespace standin
