// The two models of the journal. Each prints the lines of one book, and answers whether its period had any.
#pragma once

#include "journal_pages.h"

/// A line for each side of an entry, under a heading of its account.
bool ImprimirModeloDetalhado(TPaginasDiario& paginas, const TLivroDiario& livro);
/// A line for each entry, under a heading of its day.
bool ImprimirModeloSimplificado(TPaginasDiario& paginas, const TLivroDiario& livro);
