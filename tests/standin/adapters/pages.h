// Pages made by hand, with their texts placed as the engine places them.
#pragma once

#include <string>

#include "standin/engine/font_metrics.h"
#include "standin/engine/page.h"

namespace standin {

// Builds a Page by chained calls, stacking bands from the top margin down and putting texts and
// rules into the last one. Band must come first, as Left, Right and Rule take the last band
// without checking that there is one.
struct HandMadePage {
    Page page{.number = 1, .width = 816, .height = 1154};

    HandMadePage& Band(int height = AlturaLinha, TColor background = clBranco) {
        const int top = page.bands.empty() ? kPageMargin : page.bands.back().top + page.bands.back().height;
        page.bands.push_back({.top = top, .height = height, .background = background});
        return *this;
    }

    HandMadePage& Left(int x, const std::string& text, TFont font = {}) {
        const PageBand& band = page.bands.back();
        page.texts.push_back({.text = text,
                              .band = static_cast<int>(page.bands.size()) - 1,
                              .box = {x, band.top, 60, std::min(band.height, AlturaLinha)},
                              .font = font,
                              .left = static_cast<float>(x),
                              .width = TextWidth(text, font)});
        return *this;
    }

    // x is where text ends, and hanging runs on past it. Left places both together; the left edge
    // is then reset from the width of text alone, so a sign after an amount does not shift its
    // digits.
    HandMadePage& Right(int x, const std::string& text, const std::string& hanging = "", TFont font = {}) {
        PageText& placed = Left(x - 60, text + hanging, font).page.texts.back();
        placed.alignment = TAlignment::Direita;
        placed.left = static_cast<float>(x) - TextWidth(text, font);
        return *this;
    }

    HandMadePage& Rule(int left, int right, int belowBandTop) {
        page.lines.push_back({.box = {left, page.bands.back().top + belowBandTop, right - left, 0}});
        return *this;
    }
};

}  // namespace standin
