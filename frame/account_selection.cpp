/*
 * Builds filter text from the user's parameters and adds it to a dataset's filter. Conditions are
 * joined by Todas, where an empty one means no restriction.
 */
#include "frame/account_selection.h"

#include "host/classification.h"
#include "host/sql.h"

namespace {

// Empty parts go first, or the text would hold a stray " and ". With no part left the result is
// empty, which AplicarFiltroContas ignores.
std::string Todas(TnStringArray condicoes) {
    std::erase(condicoes, "");
    return Juntar(condicoes, " and ");
}

}  // namespace

std::string CondicaoClassif(const TnpqPowerParam& params, std::string_view incluir, std::string_view excluir) {
    return Todas({IncluiExcluiGruposClassif(params.Texto(incluir), TSelecaoGrupos::Incluir),
                  IncluiExcluiGruposClassif(params.Texto(excluir), TSelecaoGrupos::Excluir)});
}

std::string FiltroDeCodigos(const TnpqPowerParam& params) {
    return FilterInterval("ContaCtb", params.Texto("pContaCtb"), TInclusao::Inteiro, TLigacao::Sozinha);
}

std::string MontarFiltroContas(const TnpqPowerParam& params) {
    return Todas({FiltroDeCodigos(params), CondicaoClassif(params, "pClassifContaInc", "pClassifContaExc")});
}

void AplicarFiltroContas(TnClientDataSet& saldos, const std::string& condicao) {
    if (condicao.empty()) return;
    // The parentheses keep an "or" in the existing filter together: "A = 1 or B = 2" narrowed by
    // "C = 3" becomes "(A = 1 or B = 2) and C = 3".
    saldos.SetFilter(Trim(saldos.Filter()).empty() ? condicao : "(" + saldos.Filter() + ") and " + condicao);
}
