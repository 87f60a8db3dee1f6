/*
 * Reads a company's chart of accounts and tests rows against a choice of its accounts. The choice
 * is queried once, at construction, and later tests use only the collections filled then.
 */
#include "frame/account_chart.h"

#include <algorithm>

#include "host/sql.h"

std::vector<TSaldo> LerPlanoDeContas(TCodigo empresa, TCodigo idioma) {
    constexpr char sql[] = R"(
        select P.CONTACTB, P.CLASSIFCONTA, coalesce(I.DESCRCONTA, P.DESCRCONTA) DESCRCONTA, P.TIPOCONTA
          from PLANOESPEC P
          left join PLANOESPECIDIOMA I on I.CODIGOEMPRESA = P.CODIGOEMPRESA and I.CONTACTB = P.CONTACTB and I.CODIGOIDIOMA = :pIdioma
         where P.CODIGOEMPRESA = :pCodigoEmpresa
         order by P.CONTACTB)";
    // The values follow the order in which the placeholders appear: the language in the join, then
    // the company.
    auto contas = ExecutarSQL(sql, {idioma, empresa});
    return LerLinhas(contas);
}

TSelecaoContas::TSelecaoContas(TCodigo empresa, std::string_view selecao) : FTodas{selecao.empty()} {
    if (FTodas) return;
    const std::string sql = "select CONTACTB, CLASSIFCONTA, TIPOCONTA from PLANOESPEC where CODIGOEMPRESA = :pCodigoEmpresa";
    auto contas = ExecutarSQL(sql + FilterInterval("CONTACTB", selecao), {empresa});
    for (const auto& conta : LerLinhas(contas)) {
        FContas.emplace(conta.conta, conta.classif);
        if (conta.Sintetica()) FTitulos.push_back(conta.classif);
    }
}

// With title "1.1" selected, a row classified "1.1.02" is in whatever its code. A selected
// analytic account is in only while the row's classification begins with the one in the chart.
bool TSelecaoContas::Inclui(TCodigo conta, std::string_view classif) const {
    const auto abrange = [&](const std::string& escolhida) { return classif.starts_with(escolhida); };
    const auto propria = FContas.find(conta);
    return FTodas || (propria != FContas.end() && abrange(propria->second)) || std::ranges::any_of(FTitulos, abrange);
}
