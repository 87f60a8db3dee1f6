/*
 * Gathers the report's parameters into one value of options, under the rule for malformed flags
 * that the caller picks.
 */
#include "budget_options.h"

#include "frame/options.h"

namespace {

bool LerFlag(const TnpqPowerParam& params, std::string_view nome, TFlagInvalida regra) {
    // Ligada and Desligada differ only in the default handed to Flag; Erro goes to the strict
    // reader, which takes none.
    return regra == TFlagInvalida::Erro ? FlagEstrito(params, nome) : params.Flag(nome, regra == TFlagInvalida::Ligada);
}

}  // namespace

TOpcoesOrcamento LerOpcoesOrcamento(const TnpqPowerParam& params, TFlagInvalida flags, TFlagInvalida impressaoIndividual) {
    // Erro also makes pRelacionarFiliais strict. pImpSintetica follows Erro but no other rule:
    // under Ligada, a malformed one reads as off.
    const bool estrita = flags == TFlagInvalida::Erro;
    return {.relacionarFiliais = estrita ? InteiroEstrito(params, "pRelacionarFiliais") : params.Inteiro("pRelacionarFiliais"),
            .soSinteticas = LerFlag(params, "pImpSintetica", estrita ? flags : TFlagInvalida::Desligada),
            .listaOrcZero = LerFlag(params, "pListaCtaOrcZero", flags),
            .incluiClassif = LerFlag(params, "pIncluiClassif", flags),
            .totalEmBaixo = LerFlag(params, "pTotalEmBaixo", flags),
            .pularLinha = LerFlag(params, "pPularLinha", flags),
            .quebraGrupo = LerFlag(params, "pQuebraGrupo", flags),
            .quebraTipoOrc = LerFlag(params, "pQuebraTipoOrcamento", flags),
            .folhaInicial = LerFlag(params, "pImpFolhaInicial", flags),
            .impressaoIndividual = LerFlag(params, "pImpressaoIndividual", impressaoIndividual)};
}
