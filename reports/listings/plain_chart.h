// A classified tree without balances, a line per row of the main dataset: a chart of accounts, or the cost centres.
#pragma once

#include <functional>

#include "host/report.h"

/// Where the main dataset keeps the tree.
struct TArvore {
    const char* colunaClassif;
    const char* colunaTipo;
    /// Holds the text that the wanted classifications begin with.
    const char* paramPrefixo;
};
constexpr TArvore ArvoreDeContas{"CLASSIFCONTA", "TIPOCONTA", "pClassifConta"};

/// Leaves the rows of the prefix and, with pImpSintetica, only the titles among them.
void FiltrarArvore(TnrwReport& report, const TArvore& arvore);

/// Marks the titles, and sets them and the first-level groups apart as the user asks. `prepararLinha` runs before each line.
void ImprimirArvore(TnrwReport& report, const TArvore& arvore, const std::function<void()>& prepararLinha);
/// The same for accounts, whose lines may also tell whether they enter the balance sheet.
void ImprimirContas(TnrwReport& report, const std::function<void()>& prepararLinha = {});
