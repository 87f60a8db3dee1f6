// Telling the texts that a page may show as they are from those that need mending.
#include "standin/adapters/printable.h"

#include <gtest/gtest.h>

namespace standin {
namespace {

// Plain ASCII is read eight bytes at a time, so each odd byte is tried on both sides of such a boundary and at the very end.
TEST(Printable, AnOddByteAnywhereInALongTextIsFound) {
    const std::string plain = "Caixa e equivalentes ~ {1.234,56}";
    ASSERT_EQ(LengthIfPrintable(plain), 33);
    for (const auto& [odd, mended] : {std::pair{"\t", " "}, {"\x7F", " "}, {"\x1F", " "}, {"\xE7", "ç"}, {"\xC2\x85", " "}})
        for (const std::size_t at : {0, 6, 7, 8, 9, 15, 16, 33}) {
            SCOPED_TRACE(testing::Message() << at << " " << mended);
            std::string text = plain;
            text.insert(at, odd);
            EXPECT_EQ(LengthIfPrintable(text), std::nullopt);
            EXPECT_EQ(Printable(text), plain.substr(0, at) + mended + plain.substr(at));
        }
}

// A short text is read in two overlapping words of four, or byte by byte, so every length up to a word and a half is tried.
TEST(Printable, AnOddByteAnywhereInAShortTextIsFound) {
    for (std::size_t length = 1; length <= 12; ++length)
        for (std::size_t at = 0; at < length; ++at)
            for (const char odd : {'\t', '\x7F', '\x1F', '\xE7'}) {
                std::string text(length, '~');
                text[at] = odd;
                EXPECT_EQ(LengthIfPrintable(text), std::nullopt) << length << " " << at << " " << int{odd};
                text[at] = ' ';
                EXPECT_EQ(LengthIfPrintable(text), static_cast<int>(length)) << length << " " << at;
            }
}

TEST(Printable, CountsCharactersNotBytes) {
    for (const auto& [text, length] : {std::pair{"", 0}, {"Ações", 5}, {"Balanço patrimonial — 2025", 26}, {"12345678ç", 9}})
        EXPECT_EQ(LengthIfPrintable(text), length) << text;
}

}  // namespace
}  // namespace standin
