// The options that the comparisons of budget and actual share.
#pragma once

#include "frame/account_filter.h"
#include "host/params.h"

/// What a flag means whose text is no whole number. Each library has its own rule.
enum class TFlagInvalida { Ligada, Desligada, Erro };

struct TOpcoesOrcamento {
    int relacionarFiliais = rfNao;
    bool soSinteticas = false;
    bool listaOrcZero = false;
    bool incluiClassif = false;
    bool totalEmBaixo = false;
    bool pularLinha = false;
    bool quebraGrupo = false;
    bool quebraTipoOrc = false;
    bool folhaInicial = false;
    bool impressaoIndividual = false;

    /// The analytic accounts print a line per branch.
    bool PorFilial() const { return relacionarFiliais == rfSoFiliais || ComTotalDasFiliais(); }
    /// A line for the whole company may come before those.
    bool ComTotalDasFiliais() const { return ::ComTotalDasFiliais(relacionarFiliais); }
};

/// pImpressaoIndividual may follow another rule than the other flags.
TOpcoesOrcamento LerOpcoesOrcamento(const TnpqPowerParam& params, TFlagInvalida flags, TFlagInvalida impressaoIndividual);
