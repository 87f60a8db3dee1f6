/*
 * Turns the user's account choices into one condition and adds it to whatever filter a balance
 * dataset already carries.
 */
#include "account_selection.h"

#include "host/classification.h"
#include "host/sql.h"

std::string FiltroDeCodigos(const TnpqPowerParam& params) {
    return FilterInterval("ContaCtb", params.Texto("pContaCtb"), TInclusao::Inteiro, TLigacao::Sozinha);
}

std::string MontarFiltroContas(const TnpqPowerParam& params) {
    TnStringArray condicoes{FiltroDeCodigos(params),
                            IncluiExcluiGruposClassif(params.Texto("pClassifContaInc"), TSelecaoGrupos::Incluir),
                            IncluiExcluiGruposClassif(params.Texto("pClassifContaExc"), TSelecaoGrupos::Excluir)};
    // A part left empty would put a stray " and " into the joined text.
    std::erase(condicoes, "");
    return Juntar(condicoes, " and ");
}

void AplicarFiltroContas(TnClientDataSet& saldos, const std::string& condicao) {
    if (condicao.empty()) return;
    // The parentheses keep an "or" in the earlier filter from slipping past the new condition.
    saldos.SetFilter(Trim(saldos.Filter()).empty() ? condicao : "(" + saldos.Filter() + ") and " + condicao);
}
