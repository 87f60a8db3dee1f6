// For the reports that read entries with statements of their own: where the entries are, and which the host's filter leaves out.
#pragma once

#include <optional>
#include <string>

#include "host/accounting.h"
#include "host/report.h"

/// A table of entries, and what it calls their columns.
struct TTabelaLancamentos {
    std::string nome;
    std::string chave;
    std::string data;
    std::string valor;
};

/// The ordinary entries, with their amounts in the company's own currency or in its functional one.
TTabelaLancamentos TabelaLancamentos(bool moedaFuncional);
/// The closing entries that a functional currency has besides.
TTabelaLancamentos TabelaZeramentos();

// An entry's columns as one of its sides sees them. A statement over accounts is the union of a half for each side.
inline std::string ColunaDaConta(int lado) { return lado == ntDevedora ? "L.CONTACTBDEB" : "L.CONTACTBCRED"; }
inline std::string ColunaDaContrapartida(int lado) { return ColunaDaConta(-lado); }

/// The host's entry filter when it is active at that date, which the user is then warned of.
std::optional<TFiltroLctoCtb> CarregarFiltroAtivo(TnrwReport& report, TData data);
/// The origin may stand anywhere in the filter's list, also inside a longer one.
bool FiltroExclui(const TFiltroLctoCtb& filtro, TData data, const std::string& origem);
