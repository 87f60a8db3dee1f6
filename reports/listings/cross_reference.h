// A relation between two kinds of things, a pair per row of the main dataset, grouped by the side that the user chooses.
#pragma once

#include <optional>

#include "listing.h"

struct TLado {
    const char* colunaCodigo;
    const char* colunaDescricao;
    /// Begins each heading when this side groups.
    const char* prefixo;
    /// Stands over the lines when the other one does.
    const char* titulo;
};

struct TRelacao {
    /// It groups unless pQuebra is 2.
    TLado primeiro;
    TLado segundo;
    /// Each one's pairs have pages of their own. None for a relation that belongs to nobody.
    std::optional<TDono> dono;
};

void ImprimirRelacao(TnrwReport& report, const TRelacao& relacao);
