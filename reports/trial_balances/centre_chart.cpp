/*
 * Keeps a company's chart of accounts in memory for reports by cost centre and turns amounts into
 * chart rows. The constructor reads the chart once and splits it into accounts by code and titles
 * by classification. Linha then gives an account its amounts, Totalizar adds the titles above a
 * set of such rows, and TotalizarCentroCusto sums rows into one total for a centre. These methods
 * work on copies and leave the stored chart unchanged.
 */
#include "centre_chart.h"

#include <algorithm>
#include <set>

#include "host/accounting.h"
#include "host/sql.h"
#include "trial_amounts.h"

namespace {

/// Once a title is among the accounts that take centres, the chart shrinks to those accounts and what begins like those titles.
class TFiltroContasCentro {
public:
    TFiltroContasCentro(TnClientDataSet& plano, const std::string& contas) {
        if (contas.empty()) return;
        // The dataset is narrowed only to read the listed accounts; the filter is lifted again
        // below, so the caller gets the whole chart back.
        plano.SetFilter(FilterInterval("CONTACTB", contas, TInclusao::Inteiro, TLigacao::Sozinha));
        for (const auto& conta : LerLinhas(plano)) {
            FListadas.insert(conta.conta);
            if (conta.Sintetica()) FTitulos.push_back(conta.classif);
        }
        plano.SetFilter({});
    }

    // A list without titles admits every account, listed or not. With a title "1.1" and an account
    // 500 listed, account 500 passes and so does whatever begins with "1.1".
    bool Admite(const TSaldo& conta) const {
        return FTitulos.empty() || FListadas.contains(conta.conta) ||
               std::ranges::any_of(FTitulos, [&](const auto& titulo) { return IniciaCom(titulo, conta.classif); });
    }

private:
    std::set<TCodigo> FListadas;
    TnStringArray FTitulos;
};

}  // namespace

TPlanoDosCentros::TPlanoDosCentros(const TEscopo& escopo) {
    const auto& [empresa, idioma, contas, condicao] = escopo;
    auto plano = ExecutarSQL(R"(
        select P.CONTACTB, P.CLASSIFCONTA, coalesce(I.DESCRCONTA, P.DESCRCONTA) DESCRCONTA, P.TIPOCONTA, P.NATURSALDO
        from PLANOESPEC P
        left join PLANOESPECIDIOMA I on I.CODIGOEMPRESA = P.CODIGOEMPRESA and I.CONTACTB = P.CONTACTB and I.CODIGOIDIOMA = :pIdioma
        where P.CODIGOEMPRESA = :pCodigoEmpresa
        order by P.CLASSIFCONTA, P.TIPOCONTA, P.CONTACTB)",
                             {idioma, empresa});
    // The groups' natures are read before any filter is set, so a group that the condition hides
    // still has its nature. Where rows share a classification, the first one counts.
    for (const auto CLASSIFCONTA = plano["CLASSIFCONTA"], NATURSALDO = plano["NATURSALDO"]; !plano.Eof(); plano.Next())
        if (QtdNiveis(CLASSIFCONTA.AsString()) == 1) FNaturezas.try_emplace(CLASSIFCONTA.AsString(), NATURSALDO.AsInteger());

    const TFiltroContasCentro filtro{plano, contas};
    plano.SetFilter(condicao);
    for (const auto& conta : LerLinhas(plano)) {
        if (!filtro.Admite(conta)) continue;
        if (conta.Sintetica())
            FTitulos.try_emplace(conta.classif, conta);
        else
            FContas.try_emplace(conta.conta, conta);
    }
}

// Gives nothing for a title or for an account that the filters left out, so the caller must expect
// an empty result.
std::optional<TSaldo> TPlanoDosCentros::Linha(TCodigo conta, const TMontantes& montantes) const {
    const auto achada = FContas.find(conta);
    if (achada == FContas.end()) return std::nullopt;
    TSaldo linha = achada->second;
    linha += montantes;
    return linha;
}

std::vector<TSaldo> TPlanoDosCentros::Totalizar(std::vector<TSaldo> contas) const {
    std::map<std::string, TSaldo> titulos;
    // Each account climbs its own classification: one at "1.1.01" is added to the titles at "1.1"
    // and "1", and levels without a title are passed over. The insert copies the title only the
    // first time and afterwards returns the running sum, so titles without accounts below them
    // never appear.
    for (const auto& conta : contas)
        for (auto acima = conta.classif; !acima.empty(); acima = RetirarUltimoNivelClassificacao(acima))
            if (const auto titulo = FTitulos.find(acima); titulo != FTitulos.end()) titulos.insert(*titulo).first->second += conta;

    // A title that shares its classification with an account has no line of its own.
    for (const auto& conta : contas) titulos.erase(conta.classif);
    // Titles are rounded once, after their last addition.
    for (auto& [classif, titulo] : titulos) {
        Arredondar(titulo);
        contas.push_back(std::move(titulo));
    }
    // The sort is stable, so accounts that share a classification keep the order they came in.
    std::ranges::stable_sort(contas, {}, &TSaldo::classif);
    return contas;
}

// Expects account rows without titles, since every row is added and a title would count its
// accounts again.
TMontantes TPlanoDosCentros::TotalizarCentroCusto(std::span<const TSaldo> contas, int naturezaCentro) const {
    TMontantes total;
    for (const auto& conta : contas) {
        // Balances and movement change sign when the account's group has the other nature: in a
        // debit centre, a balance of 100 in a credit group counts as -100. Debits and credits are
        // summed as they are.
        const int sinal = NaturezaGrupoConta(conta.classif) == naturezaCentro ? 1 : -1;
        total += {.saldoAnterior = sinal * conta.saldoAnterior,
                  .debito = conta.debito,
                  .credito = conta.credito,
                  .movimento = sinal * conta.movimento,
                  .saldoAtual = sinal * conta.saldoAtual};
    }
    Arredondar(total);
    return total;
}

int TPlanoDosCentros::NaturezaGrupoConta(const std::string& classif) const {
    const auto grupo = FNaturezas.find(PegarGrupoClassif(classif));
    // A group without a first-level row in the chart counts as debit.
    return grupo == FNaturezas.end() ? ntDevedora : grupo->second;
}
