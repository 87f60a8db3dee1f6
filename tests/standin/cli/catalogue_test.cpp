// The Portuguese catalogue against the texts of the sources, and the choice of language.
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "standin/cli/language.h"
#include "standin/core/words.h"

namespace {

using standin::Language;

/// msgid to msgstr, of a .po or .pot file; the header entry is left out.
std::map<std::string, std::string> Entries(const std::string& file) {
    std::ifstream in{file};
    EXPECT_TRUE(in) << file;
    std::map<std::string, std::string> entries;
    // reading points to the string that quoted text is added to. It is null until the first msgid
    // or msgstr line, so one of these must come before any line that begins with a quote.
    std::string line, id, text, *reading = nullptr;
    // Takes what lies between the first quote and the line's last character, which must be the
    // closing quote. A backslash and an n become a newline; any other escaped character stands for
    // itself, so \" gives a plain quote.
    const auto unquoted = [](const std::string& quoted) {
        std::string plain;
        for (std::size_t i = quoted.find('"') + 1; i + 1 < quoted.size(); ++i) {
            if (quoted[i] == '\\' && ++i < quoted.size())
                plain += quoted[i] == 'n' ? '\n' : quoted[i];
            else
                plain += quoted[i];
        }
        return plain;
    };
    // An empty id is the header, or the state before the first msgid, and is dropped. Of two
    // entries with the same id, the later one stays.
    const auto keep = [&] {
        if (!id.empty()) entries[id] = text;
        id.clear();
        text.clear();
    };
    // A long text starts with msgid "" and goes on in quoted lines, so an entry is complete only
    // when the next msgid arrives, not at its own first line.
    while (std::getline(in, line)) {
        if (line.starts_with("msgid ")) {
            keep();
            reading = &id;
        } else if (line.starts_with("msgstr ")) {
            reading = &text;
        } else if (!line.starts_with('"')) {
            continue;
        }
        *reading += unquoted(line);
    }
    // No msgid follows the last entry to store it.
    keep();
    return entries;
}

// A multiset ignores the order, which a translation may change, but counts repeats: a text with
// {1} twice needs {1} twice in its translation.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder{R"(\{[1-9]\})"};
    std::multiset<std::string> found;
    for (std::sregex_iterator i{text.begin(), text.end(), placeholder}, end; i != end; ++i) found.insert(i->str());
    return found;
}

class Catalogue : public testing::Test {
protected:
    // Say takes no language, so what Speak chose outlives the fixture and would reach the tests
    // that follow.
    void TearDown() override { standin::SetTranslation({}); }

    const std::map<std::string, std::string> said_ = Entries(CATALOGUE_TEMPLATE);
    const std::map<std::string, std::string> translated_ = Entries(CATALOGUE_SOURCE);
};

TEST_F(Catalogue, TranslatesEveryTextOfTheSourcesAndNoOther) {
    // A template that cannot be read gives an empty map, and the second loop would then pass
    // without comparing anything.
    ASSERT_FALSE(said_.empty());
    for (const auto& [english, portuguese] : translated_)
        EXPECT_TRUE(said_.contains(english)) << "translated but never said: " << english;
    for (const auto& [english, none] : said_) EXPECT_TRUE(translated_.contains(english)) << "said but not translated: " << english;
}

TEST_F(Catalogue, EveryTextSpeaksBothLanguagesWithItsValues) {
    const std::string locales = std::filesystem::path{RELATORIO}.parent_path().parent_path() / "share/locale";
    for (const Language language : {Language::Portuguese, Language::English}) {
        standin::Speak(language, locales);
        for (const auto& [english, none] : said_) {
            const std::string text = standin::Say(english.c_str());
            if (language == Language::English) {
                EXPECT_EQ(text, english);
                continue;
            }
            // A translation spelled exactly like its English text fails here too, since it cannot
            // be told from a missing one.
            EXPECT_NE(text, english) << "untranslated: " << english;
            EXPECT_EQ(Placeholders(text), Placeholders(english)) << english;
        }
    }
    // The loop ends in English, so Portuguese has to be chosen again before this text is read.
    standin::Speak(Language::Portuguese, locales);
    EXPECT_EQ(standin::Say("The database has no companies {1} ({2}).", {"98, 97", "pCodigoEmpresa"}),
              "O banco de dados não tem as empresas 98, 97 (pCodigoEmpresa).");
}

TEST(Words, PutsTheValuesWhereTheTextSaysAndLeavesOtherBracesAlone) {
    EXPECT_EQ(standin::Say("{2} before {1}, {3} and {x}", {"a", "b"}), "b before a, {3} and {x}");
}

// LANGUAGE is a list that comes before the rest: in de:en_GB:pt, de matches neither language and
// en_GB settles it before pt is reached. Then LC_ALL, LC_MESSAGES and LANG follow in that order,
// and Portuguese is left when none matches.
TEST(Language, IsChosenFromTheEnvironmentAsGettextReadsIt) {
    const struct {
        std::map<std::string, std::string> environment;
        Language language;
    } cases[] = {
        {{}, Language::Portuguese},
        {{{"LANG", "C"}}, Language::Portuguese},
        {{{"LANG", "de_DE.UTF-8"}}, Language::Portuguese},
        {{{"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "pt_BR"}}, Language::Portuguese},
        {{{"LC_ALL", "en"}, {"LC_MESSAGES", "pt_BR"}}, Language::English},
        {{{"LANGUAGE", "de:en_GB:pt"}, {"LANG", "pt_BR.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "de"}, {"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "pt_PT"}, {"LC_ALL", "en_US@euro"}}, Language::Portuguese},
    };
    for (const auto& [environment, language] : cases) {
        const auto read = [&](const char* variable) {
            const auto found = environment.find(variable);
            return found == environment.end() ? std::string{} : found->second;
        };
        EXPECT_EQ(standin::LanguageOf(read), language) << testing::PrintToString(environment);
    }
}

}  // namespace
