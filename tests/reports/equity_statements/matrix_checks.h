// Reads the rules of a printed matrix.
#pragma once

#include <algorithm>
#include <set>

#include "tests/support/report_test.h"

constexpr int kRow = 11, kGroups = 12, kCaptions = 13;

/// Where the vertical rules stand that run through the whole of a band.
inline std::vector<int> Verticals(const standin::Page& page, const standin::PageBand& band) {
    std::set<int> places;
    for (const auto& [box, color] : page.lines)
        if (box.width == 0 && box.top == band.top && box.height == band.height) places.insert(box.left);
    return {places.begin(), places.end()};
}

/// No text of a row or caption is cut, none leaves its band, and none crosses a rule.
inline void ExpectWholeCells(const support::Printout& printout) {
    for (const auto& page : printout.pages) {
        for (const auto& text : page.texts) {
            const auto& band = page.bands[text.band];
            if (band.number < kRow || band.number > kCaptions) continue;
            EXPECT_TRUE(text.box.top >= band.top && text.box.top + text.box.height <= band.top + band.height) << text.text;
            EXPECT_GE(text.shown, text.text.size()) << text.text;
            EXPECT_EQ(text.text.find("…"), text.text.npos) << text.text;
            for (const int rule : Verticals(page, band))
                EXPECT_FALSE(text.left < rule && rule < text.left + text.width) << text.text;
        }
    }
}

/// All amounts in one type, and all captions in another, neither narrowed nor smaller than 5 points.
inline void ExpectOneType(const support::Printout& printout) {
    std::set<int> amounts, captions;
    for (const auto& page : printout.pages) {
        for (const auto& text : page.texts) {
            const int band = page.bands[text.band].number;
            if (band == kRow && text.alignment == TAlignment::Direita) amounts.insert(text.font.size);
            if (band == kGroups || band == kCaptions) captions.insert(text.font.size);
            if (band >= kRow && band <= kCaptions) {
                EXPECT_EQ(text.squeeze, 1.0F) << text.text;
            }
        }
    }
    EXPECT_EQ(amounts.size(), 1u);
    EXPECT_EQ(captions.size(), 1u);
    EXPECT_GE(*amounts.begin(), 5);
    EXPECT_GE(*captions.begin(), 5);
}

/// Each text of the band is made of these words.
inline void ExpectWholeWords(const support::Printout& printout, int band, const std::set<std::string>& words) {
    for (const auto& line : printout.Lines({band}))
        for (const auto& cell : line.cells)
            for (const auto& word : StrToStrArray(cell, " "))
                if (word.find_first_not_of("0123456789.,()") != word.npos) {
                    EXPECT_TRUE(words.contains(word)) << word;
                }
}

/// Every page has the captions once, above its rows; every row is boxed in like the captions, and holds its own texts.
inline void ExpectGrid(const support::Printout& printout, const std::vector<int>& verticals) {
    for (const auto& page : printout.pages) {
        std::vector<int> bands;
        for (const auto& band : page.bands) {
            if (band.number >= kRow && band.number <= kCaptions) bands.push_back(band.number);
            if (band.number != kRow && band.number != kCaptions) continue;
            EXPECT_EQ(Verticals(page, band), verticals);
            EXPECT_TRUE(std::ranges::any_of(page.lines, [&](const standin::PageLine& line) {
                return line.box.top == band.top + band.height && line.box.left == verticals.front() &&
                       line.box.left + line.box.width == verticals.back();
            }));
        }
        std::vector<int> expected{kGroups, kCaptions};
        expected.resize(std::max<std::size_t>(bands.size(), 3), kRow);
        EXPECT_EQ(bands, expected) << "page " << page.number;
    }
    ExpectWholeCells(printout);
}
