// The equity of the models that print it apart: cut out of the balances, then printed after the assets or the liabilities.
#pragma once

#include <optional>
#include <vector>

#include "frame/note_index.h"
#include "frame/position_accounts.h"
#include "sheet_lines.h"
#include "sheet_models.h"

/// Takes the rows whose classification begins so out of a provider's result, and sums its titles again without them.
TSaldosBalanco RetirarPatrimonio(TnClientDataSet& saldos, std::string_view classif);

enum class TLadoBalanco { Ativo, Passivo };

class TBlocoPatrimonio {
public:
    /// From the rows taken out at each date. Those with a balance at neither are dropped, as is the detail under pImpSintetica.
    TBlocoPatrimonio(std::string_view classif, const TSaldosBalanco& atuais, const TSaldosBalanco& anteriores,
                     const TFiltroBalanco& filtro, const TIndiceNotas& notas);

    bool Vazio() const { return FContas.empty(); }
    /// Whether the model puts a block on that side.
    bool Imprime(const TModelo& modelo, TLadoBalanco lado, bool comparativo) const;

    /// The block and its sum with the group that has just ended. False when the model puts no equity on that side.
    bool ImprimirBlocoPatrimonio(TLinhasBalanco& linhas, const TModelo& modelo, TLadoBalanco lado, TSaldosDatas totalGrupo) const;

private:
    struct TConta : TLinhaBalanco {
        bool imprime = true;
    };
    struct TVariante;

    std::optional<TVariante> EscolherVariante(const TModelo& modelo, TLadoBalanco lado, bool comparativo) const;
    void ImprimirContas(TLinhasBalanco& linhas, const TModelo& modelo, const TVariante& variante) const;

    std::vector<TConta> FContas;
    TSaldosDatas FTotal;
};
