// The host's global values and user, from the session's settings.
#include "host/globals.h"

#include "host/text.h"
#include "standin/core/session.h"

namespace {

const standin::Settings& CurrentSettings() { return standin::Session::Current().settings(); }

// The map orders its keys by exact text, so its own find would miss a name typed in another case.
// The loop therefore compares each key with SameText, and the first match in key order wins.
template <class T>
T ValueOf(const std::map<std::string, T>& values, std::string_view name, T otherwise) {
    for (const auto& [key, value] : values)
        if (SameText(key, name)) return value;
    return otherwise;
}

}  // namespace

std::string ValorGlobal(std::string_view nome) { return ValueOf(CurrentSettings().globals, nome, {}); }

TCodigo CodigoUsuarioLogado() { return CurrentSettings().user; }

// A right that the settings do not list reads as '0', the same as one refused outright.
char PegarDireito(std::string_view direito) {
    constexpr char kNoAccess = '0';
    return ValueOf(CurrentSettings().rights, direito, kNoAccess);
}

/// This host has no menus.
std::string GetMenuAction(std::string_view acao) { return std::string{acao}; }
