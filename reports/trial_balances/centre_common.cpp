/*
 * Builds what the cost-centre reports share: a balance provider fed by the report's parameters and
 * the caller's inputs, and signature options with a narrowed choice of partners.
 */
#include "centre_common.h"

#include "frame/captions.h"

TProvedor CriarProvedorCentros(TnrwReport& report, TProvedor::TEntradas entradas) {
    const auto& params = report.GetParams();
    const auto origens = params.Texto("pFiltroOrigemLcto");
    AvisarFiltrosAtivos(report, params.Data("pDataFinal"), origens);

    TProvedor provedor{ProvedorSaldosGerenciais, entradas};
    provedor.Repassar(params, {"pCodigoEstab", "pCodigoCentroCusto", "pDataInicial", "pDataFinal", "pCodigoMoeda", "pCodigoIdioma",
                               "pFiltroOrigemLcto"});
    // Only a filter that is ZZ and nothing else, quoted or not, sets this input; a longer list
    // containing ZZ does not.
    if (SameText(origens, "ZZ") || SameText(origens, "'ZZ'")) provedor.Definir({{"pConsiderarZeramentoGer", false}});
    return provedor;
}

TRecParams LerAssinaturasCentros(const TnpqPowerParam& params, TSectionsAssinaturas sections) {
    auto assinaturas = LerAssinaturas(params, sections);
    if (assinaturas.assinSocio != asTodos && assinaturas.assinSocio != asResponsaveis) assinaturas.assinSocio = asNenhum;
    return assinaturas;
}
