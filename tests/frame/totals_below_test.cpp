// The walk that prints totals below their groups, on rows like a trial balance's.
#include <gmock/gmock.h>

#include <algorithm>
#include <span>
#include <utility>

#include "frame/balances.h"
#include "frame/totals_below.h"

namespace {

using testing::ElementsAre;

TSaldo Title(std::string classif, std::string descricao, double saldo) {
    TSaldo title{{.saldoAtual = saldo}};
    title.classif = std::move(classif);
    title.descricao = std::move(descricao);
    title.tipoConta = tcSintetica;
    return title;
}

TSaldo Account(std::string classif, std::string descricao, double saldo, TCodigo conta = 0, TCodigo estab = 0) {
    TSaldo account{{.saldoAtual = saldo}};
    account.classif = std::move(classif);
    account.descricao = std::move(descricao);
    account.conta = conta;
    account.estab = estab;
    return account;
}

std::string Amount(double valor) { return std::to_string(static_cast<int>(valor)); }

/// What prints, as a trial balance with totals below prints it: a title, and the company row of an account whose branch rows
/// follow, print bare and their amounts on their totals; a blank line sets apart two totals that close together.
std::vector<std::string> Walk(const std::vector<TSaldo>& rows) {
    const auto sums = [&](const TSaldo& row) {
        return row.Sintetica() || (row.DaEmpresa() && std::ranges::any_of(rows, [&](const TSaldo& other) {
                                       return other.conta == row.conta && !other.DaEmpresa();
                                   }));
    };
    std::vector<std::string> lines;
    TTotaisEmBaixo<TSaldo> totals;
    const auto printTotal = [&](const TSaldo& total, bool first) {
        if (!first) lines.emplace_back();
        lines.push_back("Total " + total.descricao + " " + Amount(total.saldoAtual));
    };
    for (const auto& row : rows) {
        totals.FecharForaDe([&](const TSaldo& total) { return EstaSobTotal(row, total); }, printTotal);
        lines.push_back(sums(row) ? row.descricao : row.descricao + " " + Amount(row.saldoAtual));
        if (sums(row)) totals.Guardar(row);
    }
    totals.FecharTodos(printTotal);
    return lines;
}

TEST(TotalsBelow, AnAccountThatFollowsATitleAsItsSiblingComesAfterTheTitlesTotal) {
    // Contas a Receber is 300 + 170 - 20, and Ativo adds the 5 of Outros Créditos.
    EXPECT_THAT(Walk({Title("1", "Ativo", 455), Title("1.1", "Contas a Receber", 450), Title("1.1.01", "Clientes", 300),
                      Account("1.1.01.001", "Alfa", 100), Account("1.1.01.002", "Beta", 200), Account("1.1.02", "Cartões", 170),
                      Account("1.1.03", "Perdas", -20), Title("1.2", "Outros Créditos", 5), Account("1.2.01", "Adiantamentos", 5)}),
                ElementsAre("Ativo", "Contas a Receber", "Clientes", "Alfa 100", "Beta 200", "Total Clientes 300", "Cartões 170",
                            "Perdas -20", "Total Contas a Receber 450", "Outros Créditos", "Adiantamentos 5",
                            "Total Outros Créditos 5", "", "Total Ativo 455"));
}

TEST(TotalsBelow, AnAccountsTotalFollowsItsBranchesAndATitleHoldsTheAccountsOfItsClassification) {
    EXPECT_THAT(Walk({Title("2", "Passivo", 1000), Account("2", "Capital", 1000, 7), Account("2", "Capital Matriz", 600, 7, 1),
                      Account("2", "Capital Loja", 400, 7, 2), Title("3", "Resultado", 500), Account("3.1", "Vendas", 500, 9)}),
                ElementsAre("Passivo", "Capital", "Capital Matriz 600", "Capital Loja 400", "Total Capital 1000", "",
                            "Total Passivo 1000", "Resultado", "Vendas 500", "Total Resultado 500"));
}

TEST(TotalsBelow, ABranchRowOfAnotherAccountClosesTheTotalOfTheAccountBeforeIt) {
    // Banco has values in one branch alone, so it has no company row.
    EXPECT_THAT(Walk({Title("1", "Ativo", 25), Account("1.1", "Caixa", 30, 3), Account("1.1", "Caixa Matriz", 30, 3, 1),
                      Account("1.2", "Banco Matriz", -5, 4, 1)}),
                ElementsAre("Ativo", "Caixa", "Caixa Matriz 30", "Total Caixa 30", "Banco Matriz -5", "Total Ativo 25"));
}

/// What Juntas asks for before `rows[at]` prints, once the walk has closed and held the totals up to it.
std::pair<int, int> LinesAndTotalsBefore(const std::vector<TSaldo>& rows, std::size_t at) {
    TTotaisEmBaixo<TSaldo> totals;
    for (std::size_t row = 0; row <= at; ++row) {
        totals.FecharForaDe([&](const TSaldo& total) { return EstaSobTotal(rows[row], total); }, [](const TSaldo&, bool) {});
        if (rows[row].Sintetica()) totals.Guardar(rows[row]);
    }
    const auto juntas = totals.Juntas(
        std::span{rows}.subspan(at), true, [](const TSaldo&) { return true; }, [](const TSaldo& row) { return row.Sintetica(); },
        EstaSobTotal<TSaldo>);
    return {juntas.linhas, juntas.totais};
}

// A heading keeps its first line, and that line the next when it heads it in turn. A heading whose next line lies outside it has
// its own total for its first line, and keeps nothing beyond.
TEST(TotalsBelow, AHeadingKeepsItsFirstLineOrItsTotalAndNoMore) {
    const std::vector<TSaldo> rows{Title("1", "Ativo", 10), Title("1.1", "Circulante", 0), Title("1.2", "Imobilizado", 10),
                                   Account("1.2.01", "Veículos", 10)};
    struct Case {
        std::size_t at;
        int lines;
        int totals;
    };
    for (const auto [at, lines, totals] : {Case{0, 2, 1}, Case{1, 1, 1}, Case{2, 2, 2}, Case{3, 1, 2}})
        EXPECT_EQ(LinesAndTotalsBefore(rows, at), std::pair(lines, totals)) << "before " << rows[at].descricao;
}

}  // namespace
