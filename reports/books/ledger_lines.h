// The lines of one book of the ledger: each account's previous balance, its entries or daily cash sums, and its totals.
#pragma once

#include "ledger_pages.h"

/// `linhas` has the rows of each account together, a heading row with the previous balance first. That balance is dated
/// `vespera`. They are walked once, forward, so they may be made as they are read; `total` is about their number, for the
/// progress shown. Answers whether anything was printed.
bool ImprimirLinhasRazao(TPaginasRazao& paginas, TnClientDataSet& linhas, TCodigo empresa, TData vespera, int total);
