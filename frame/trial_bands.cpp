/*
 * Turns a trial balance's parameters into its heading, line-spacing and paging options, all keyed
 * by the same band numbers.
 */
#include "frame/trial_bands.h"

#include "frame/companies.h"

TOpcoesCabecalho CabecalhoDoBalancete(const TnpqPowerParam& params) {
    return LerOpcoesCabecalho(params, "pImpLogotipo", {scCabecalho, scCabecalho}, scTitulos);
}

TEntrelinhas::TOpcoes EntrelinhasDoBalancete(const TnpqPowerParam& params) {
    return {
        .sections = {scLinha, scLinhaEmBranco}, .aplicar = params.Flag("ReportFor"), .grafico = params.Flag("pImprimirGrafico")};
}

TOpcoesPaginacao PaginacaoDoBalancete(const TnpqPowerParam& params) {
    // Shared by the row and blank-line bands, so both ask for the same space, whatever band size
    // the parameters give.
    const TEspaco linha{{scLinha, LinhasComFecho(LerTamanhoBanda(params))}};
    // The space for scTermo is counted in row bands, 4 of them, but that for scAssinaturas in 2 of
    // its own.
    return {
        .grafico = params.Flag("pImprimirGrafico"),
        .sectionFecho = scFecho,
        .espaco = {{scLinha, linha}, {scLinhaEmBranco, linha}, {scTermo, {{scLinha, 4}}}, {scAssinaturas, {{scAssinaturas, 2}}}},
        .espacoPadrao = {{scLinha, 2}},
        .zebradas = {scLinha, scLinhaEmBranco},
        .brancas = {scTermo, scDataTermo, scAssinaturas, scMaisAssinaturas},
        .sectionEspaco = scLinhaEmBranco};
}
