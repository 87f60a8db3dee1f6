// The layout of the trial balances by account: their bands, and where each type's amounts leave the text columns.
#pragma once

#include "frame/trial_bands.h"
#include "trial_pages.h"

constexpr TSectionsAssinaturas SectionsAssinaturasBalancete{scAssinaturas, scMaisAssinaturas, scLinha};

TOpcoesPaginas PaginasDoBalancete(const TnpqPowerParam& params, const TRecParams& assinaturas);

/// The values of pTipoBalancete.
enum TTipoBalancete : int {
    tbVerificacao = 1,
    tbMovimento = 2,
    tbResumido = 5,
    tbMoeda = 6,
    tbPercentual = 7,
    tbSaldoAtual = 8,
};

/// Where the title mark starts and where the description ends, in text mode.
struct TGeometria {
    int inicio;
    int inicioComCodigo;
    int fim;
    int fimComUltMovim;
};

/// None for a type whose columns stay where the layout has them.
std::optional<TGeometria> GeometriaDoTipo(int tipoBalancete);

/// Shows the code and last-movement columns when they are wanted, and gives the description the room that is left.
void PosicionarColunas(TnrwReport& report, const std::optional<TGeometria>& geometria);
