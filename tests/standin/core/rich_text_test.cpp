// Reading the words out of rich text.
#include <gtest/gtest.h>

#include "host/text.h"

namespace {

TEST(RichText, KeepsTheWordsAndParagraphs) {
    const std::pair<const char*, const char*> cases[] = {
        {"Texto {simples} com \\par ", "Texto {simples} com \\par "},
        {R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\*\generator X;}\f0\fs20 Um {\b dois}\par\par tr\'eas\line 4\par })",
         "Um dois\n\ntrês\n4"},
        {"\r\n{\\rtf1 uma pa\r\nlavra\\\nnova}", "uma palavra\nnova"},
        {R"({\rtf1 \'93R$\'94 \'80 \endash  \{a\\b\} so\-ma já})", "“R$” € – {a\\b} soma já"},
        {R"({\rtf1 a\u231?\u227\'e3o {\uc2\u8364 EU!}\uc0\u233 x})", "ação €!éx"},
        {R"({\rtf1 \u-10179?\u-8704? \u-8704?})", "😀 \uFFFD"},
        {R"({\rtf1 a{\pict\bin3 }}}ff}b{\v oculto}c\v x\v0 d})", "abcd"},
        {R"({\rtf1 a\cell b\cell\row {\field{\*\fldinst PAGE}{\fldrslt 7}}})", "a\tb\t\n7"},
    };
    for (const auto& [rich, plain] : cases) EXPECT_EQ(RTFToTXT(rich), plain) << rich;
}

// Nothing here raises an error. A \bin longer than the text swallows the rest, and half a million
// open groups must not exhaust the stack.
TEST(RichText, ReadsWhatItCanOfMalformedText) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({\rtf1 sem fim {\b a)", "sem fim a"},
        {R"({\rtf1 a}}} b)", "a b"},
        {R"({\rtf1 a\'zz\')", "azz"},
        {R"({\rtf1 a\u99999999999999999999?b\uc-5\u c\)", "abc"},
        {R"({\rtf1 a\bin-1 b\bin2000000000 c})", "ab"},
        {R"({\rtf1 )" + std::string(500'000, '{') + "fundo", "fundo"},
    };
    for (const auto& [rich, plain] : cases) EXPECT_EQ(RTFToTXT(rich), plain) << rich.substr(0, 60);
}

}  // namespace
