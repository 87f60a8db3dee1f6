// The totals, blank lines and failures of the three comparisons of one month.
#include "standin/core/module_registry.h"
#include "tests/reports/budget/budget_books.h"

namespace budget {
namespace {

const Texts kCompact{kCompare, kPeriodMgmt};

TEST(MonthComparison, EveryTotalClosesItsGroupWithinItsOwnType) {
    // Type 2 opens in the group that type 1 ends with. Despesas has an account before its sub-title, and keeps what Prêmios hides.
    const ParamValues params{{"pTotalEmBaixo", "1"}, {"pListaCtaOrcZero", "0"}, {"pQuebraTipoOrcamento", "0"}};
    EXPECT_EQ(Outline(Print(kCompareMgmt, params)),
              "[0001 Original] Receitas Vendas Balcão=900 Site=100 _ * Total de Vendas=1.000 _ * Total de Receitas=1.000 "
              "Despesas Luz=50 Pessoal Salários=400 _ * Total de Pessoal=430 _ * Total de Despesas=480 "
              "_ [0002 Revisado] Despesas Luz=50 _ * Total de Despesas=480");
    for (const auto& report : kCompact)
        EXPECT_EQ(Outline(Print(report, params)),
                  "[0001 Original] Receitas Vendas Balcão=900 Site=100 * Total de Vendas=1.000 _ * Total de Receitas=1.000 "
                  "Despesas Luz=50 Pessoal Salários=400 * Total de Pessoal=430 _ * Total de Despesas=480 "
                  "_ [0002 Revisado] Despesas Luz=50 * Total de Despesas=480")
            << report;
}

TEST(MonthComparison, AnAccountsTotalFollowsItsBranches) {
    const auto print = [](const std::string& report, const char* mode, const char* accounts) {
        return Outline(Print(report, {{"pCodigoTipoOrcamento", "1"},
                                      {"pClassifConta", accounts},
                                      {"pRelacionarFiliais", mode},
                                      {"pTotalEmBaixo", "1"},
                                      {"pPularLinha", "1"}}));
    };
    EXPECT_EQ(print(kCompareMgmt, "3", "3"),
              "[0001 Original] _ Receitas _ Vendas _ BALCÃO Balcão Matriz=600 Balcão Loja=300 * Total de Balcão=900 "
              "Site Matriz=100 _ * Total de Vendas=1.000 _ * Total de Receitas=1.000");
    for (const auto& report : kCompact) {
        EXPECT_EQ(print(report, "3", "3"),
                  "[0001 Original] _ Receitas _ Vendas _ BALCÃO Balcão Matriz=600 Balcão Loja=300 * Total de Balcão=900 "
                  "_ Site Matriz=100 * Total de Vendas=1.000 _ * Total de Receitas=1.000");
        EXPECT_EQ(print(report, "2", "3.1.02;4.1"),
                  "[0001 Original] _ Receitas _ Vendas _ SITE Site Matriz=100 * Total de Site=100 _ * Total de Vendas=100 "
                  "_ * Total de Receitas=100 _ Despesas _ LUZ Luz Matriz=50 * Total de Luz=50 * Total de Despesas=50");
    }
}

// Luz is budgeted at Matriz alone under each of the two types, and Balcão at Matriz and Loja under type 1.
TEST(MonthComparison, BranchesAreCountedWithinEachType) {
    for (const auto& report : kComparisons) {
        const auto printout = Print(report, {{"pRelacionarFiliais", "3"}});
        EXPECT_FALSE(printout.Has("LUZ")) << report;
        EXPECT_TRUE(printout.Has("BALCÃO")) << report;
    }
}

// Site also sells 20 at Loja, where it has no budget. That line is left out with the accounts of no budget, but the branch
// still counts: Site's line of the whole company, 100 + 20, shows what Vendas adds up.
TEST(MonthComparison, ABranchWhoseLineIsLeftOutStillCountsForTheAccountsTotal) {
    const std::string sale = R"(
        insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB)
        values (1, 8, 2, '2025-01-15', 11, 32, 20);)";
    for (const auto& report : kComparisons) {
        const auto printout = Print(report, {{"pRelacionarFiliais", "3"}, {"pListaCtaOrcZero", "0"}}, sale);
        EXPECT_THAT(Outline(printout), testing::HasSubstr("SITE=120 Site Matriz=100")) << report;
        EXPECT_FALSE(printout.Has("Site Loja")) << report;
    }
}

TEST(MonthComparison, TotalsAreIndentedByLibrary) {
    const ParamValues params{{"pTotalEmBaixo", "1"}, {"pIncluiClassif", "1"}, {"pRelacionarFiliais", "2"}};
    EXPECT_EQ(Print(kCompareMgmt, params).Find("Total de Vendas").raw[0], "   * Total de Vendas");
    EXPECT_EQ(Print(kCompare, params).Find("Total de Vendas").raw[0], "      * Total de Vendas");
    EXPECT_EQ(Print(kCompare, params).Find("Total de Luz").raw[0], "   * Total de Luz");
}

TEST(MonthComparison, TitlesAloneKeepTheirValuesAndTheirBreaks) {
    // Each type's rows end on a title's branch row, which does not print.
    const ParamValues params{{"pImpSintetica", "1"}, {"pTotalEmBaixo", "1"}, {"pRelacionarFiliais", "1"}, {"pClassifConta", "4"}};
    for (const auto& report : kMonthly)
        EXPECT_EQ(Outline(Print(report, params)),
                  "[0001 Original] Despesas=480 Pessoal=430 / [0002 Revisado] Despesas=480 Pessoal=430")
            << report;
}

/// The host's providers list a title only over an account. This one also has titles without any, and ends on a branch's title.
class BareTitles : public TnDMPowerParam {
public:
    BareTitles() {
        int id = 0;
        for (const auto& [classification, type, branch] :
             {std::tuple{"4", 1, 0}, {"4.1", 1, 0}, {"4.2", 1, 0}, {"4.2.1", 2, 1}, {"4.3", 1, 0}, {"4.3", 1, 1}}) {
            ++id;
            rows_.AppendRecord({1, id, id, type, classification, classification, branch, "", 1, id, 1, id, 0, 0});
        }
    }

    void Processar() override {}
    TnClientDataSet& FindComponent(std::string_view) override { return rows_; }
    TValor GetPropertyValue(std::string_view) const override { return {}; }

private:
    static TFieldDefs Columns() {
        TFieldDefs columns;
        for (const auto& name : StrToStrArray("CODIGOTIPOORCAM;ID;CONTACTB;TIPOCONTA;CLASSIFCONTA;DESCRCONTA;CODIGOESTAB;"
                                              "APELIDOESTAB;ORCADO;REALIZADO;VALORORCADO;VALORREALIZADO;SALDO;PERCENTUAL"))
            columns.push_back({name});
        return columns;
    }

    TnClientDataSet rows_{Columns()};
};

TEST(MonthComparison, ATitleWithoutLinesLosesNoOtherTotal) {
    const auto make = [] { return std::make_unique<BareTitles>(); };
    const standin::ModuleRegistration accounting{"TnCtbDPGerarSaldoOrc", make}, managerial{"TnCtbDPGerarSaldoOrcGer", make};
    const ParamValues params{{"pTotalEmBaixo", "1"}, {"pRelacionarFiliais", "1"}};

    EXPECT_EQ(Outline(Print(kCompareMgmt, params)),
              "[0001 Original] 4 4.1 _ * Total de 4.1=2 4.2 4.2.1=4 _ * Total de 4.2=3 4.3 _ * Total de 4.3=5 _ * Total de 4=1");
    for (const auto& report : kCompact)
        EXPECT_EQ(Outline(Print(report, params)), "[0001 Original] 4 4.1 4.2 4.2.1=4 * Total de 4.2=3 4.3 _ * Total de 4=1")
            << report;
}

TEST(MonthComparison, OnlyTheManagerialComparisonTurnsAFailureIntoAMessage) {
    const std::string broken = "drop table TIPOORCAMENTO;";
    const auto messages = Print(kCompareMgmt, {}, broken).outcome.messages;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, TTipoMensagem::Erro);
    EXPECT_THAT(messages[0].text, testing::StartsWith("Não foi possivel gerar o relatório: "));
    for (const auto& report : kCompact) EXPECT_THROW(Print(report, {}, broken), EErro) << report;
}

}  // namespace
}  // namespace budget
