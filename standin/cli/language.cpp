/*
 * Chooses the language of the messages from the environment and installs its translation.
 * LanguageOf takes the first locale name that it knows; Speak then loads the Portuguese catalogue,
 * or clears the translation for English, the language in which the messages are written in the
 * code.
 */
#include "standin/cli/language.h"

#include <boost/locale/gnu_gettext.hpp>
#include <cstdlib>
#include <locale>
#include <optional>
#include <vector>

#include "host/text.h"
#include "standin/core/words.h"

namespace standin {
namespace {

/// The catalogues' domain: share/locale/LANGUAGE/LC_MESSAGES/relatorio.mo.
constexpr char kDomain[] = "relatorio";

/// "pt_BR.UTF-8", "pt", "en_US@euro": the part before "_", "." or "@".
std::optional<Language> Named(const std::string& locale) {
    // Without a separator the whole name is kept. "C.UTF-8" becomes "c", which is neither
    // language.
    const std::string language = AnsiLowerCase(locale.substr(0, locale.find_first_of("_.@")));
    if (language == "pt") return Language::Portuguese;
    if (language == "en") return Language::English;
    return std::nullopt;
}

}  // namespace

// With LANGUAGE "fr:en" and LANG "pt_BR", "fr" is passed over and "en" decides.
Language LanguageOf(const std::function<std::string(const char*)>& environment) {
    std::vector<std::string> named = StrToStrArray(environment("LANGUAGE"), ":");
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::string locale = environment(variable); !locale.empty()) {
            named.push_back(std::move(locale));
            // Only the first variable that is set counts: LC_ALL "C" hides LANG "en_US", and the
            // result is Portuguese.
            break;
        }
    for (const auto& locale : named)
        if (const auto language = Named(locale)) return *language;
    return Language::Portuguese;
}

Language LanguageOfEnvironment() {
    return LanguageOf([](const char* variable) {
        const char* value = std::getenv(variable);
        // An unset variable gives null, from which a string must not be built.
        return std::string{value ? value : ""};
    });
}

void Speak(Language language, const std::filesystem::path& locales) {
    if (language == Language::English) {
        SetTranslation({});
        return;
    }
    namespace gettext = boost::locale::gnu_gettext;
    gettext::messages_info catalogue;
    catalogue.language = "pt";
    catalogue.country = "BR";
    catalogue.encoding = "UTF-8";
    catalogue.domains.emplace_back(kDomain);
    catalogue.paths.push_back(locales.string());
    try {
        // The locale owns the facet.
        const std::locale holder{std::locale::classic(), gettext::create_messages_facet<char>(catalogue)};
        // The copy of the locale in the function keeps the facet alive after Speak returns.
        SetTranslation([holder](const char* english) {
            // Null when the catalogue has no translation of the text.
            return std::use_facet<boost::locale::message_format<char>>(holder).get(0, nullptr, english);
        });
    } catch (const std::exception&) {
        // A damaged catalogue must not keep the command from telling what went wrong.
        SetTranslation({});
    }
}

}  // namespace standin
