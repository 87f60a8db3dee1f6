// The income statement over whole months: each group's title, its accounts, and its total below them.
#pragma once

#include "frame/form.h"

enum class TModeloResultado {
    Exercicio,   ///< one period; accounts and totals have a column each
    Trimestral,  ///< a quarter beside the cumulative period
};

void ImprimirResultado(TnrwReport& report, const TConfiguracaoLivroFolha& livroFolha, TModeloResultado modelo);
