// The language that the command speaks: Portuguese, as the application that it stands in for, or English on request.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace standin {

enum class Language { Portuguese, English };

/// Reads LANGUAGE, then the first of LC_ALL, LC_MESSAGES and LANG that is set, as gettext does; the first that names
/// Portuguese or English decides, and anything else ("C", another language, nothing) leaves Portuguese. The locale need not
/// be installed: the choice does not go through setlocale.
Language LanguageOf(const std::function<std::string(const char* variable)>& environment);
Language LanguageOfEnvironment();

/// Makes the host's texts speak the language, from the catalogues under `locales` (locale/pt_BR/LC_MESSAGES/...). English
/// needs none. Without its catalogue the command speaks English rather than fail.
void Speak(Language language, const std::filesystem::path& locales);

}  // namespace standin
