// What the host knows apart from any report: its global values and the logged-in user.
#pragma once

#include <string>
#include <string_view>

#include "host/value.h"

/// A value of the host's global list, such as "gCodigoEmpresaAtiva"; empty when it has none.
std::string ValorGlobal(std::string_view nome);

/// 0 when nobody is logged in.
TCodigo CodigoUsuarioLogado();

/// The logged-in user's level of that right; '8' is full access.
char PegarDireito(std::string_view direito);

/// Where the user finds that action in the host's menus.
std::string GetMenuAction(std::string_view acao);
