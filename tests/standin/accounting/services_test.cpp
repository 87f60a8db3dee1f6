// The accounting services that reports call directly.
#include <tuple>

#include "host/accounting.h"
#include "host/classification.h"
#include "host/currency.h"
#include "tests/standin/accounting/provider_test.h"

using testing::ElementsAre;
using Services = FirstQuarter;

TEST_F(Services, ChooseAccountsByWholeLevels) {
    Change("insert into PLANOESPEC values (1, 19, '4.10', 'Juros', 2, 1, 3, 1)");
    auto& rows = Result(accountBalances, {{"pClassifConta", "3;4"}});
    rows.SetFilter(IncluiExcluiGruposClassif("3;4.1;%;it's", TSelecaoGrupos::Incluir));
    EXPECT_THAT(Rows(rows, "CONTACTB"), ElementsAre("3", "31", "41"));
    rows.SetFilter(IncluiExcluiGruposClassif("3;4.1", TSelecaoGrupos::Excluir));
    EXPECT_THAT(Rows(rows, "CONTACTB"), ElementsAre("4", "19", "42"));

    auto omitted = OmitirGruposClassif(1, "4.1;1.2");
    EXPECT_THAT(Rows(omitted, "CONTACTB"), ElementsAre("16", "17", "18", "41"));
    EXPECT_TRUE(OmitirGruposClassif(1, " ").IsEmpty());
    EXPECT_EQ(PegarContasAnaliticas(1, "10"), "11;12;14;15");
    EXPECT_EQ(PegarContasAnaliticas(1, "14"), "14");
    EXPECT_EQ(PegarContasAnaliticas(1, ""), "");
    EXPECT_EQ(ClassifAteNivel("1.10.003", 2), "1.10");
}

TEST(BudgetShare, IsReachedOnTheBudgetsOwnSide) {
    const struct {
        double budget, actual, share;
    } cases[] = {{200, 50, 25}, {-200, -50, 25}, {3, 1, 33.33}, {200, -50, 0}, {-200, 50, 100},
                 {0, 50, 100},  {0, 0, 0},       {200, 0, 0},   {0, -50, 0},   {0.004, 50, 100}};
    for (const auto& [budget, actual, share] : cases)
        EXPECT_EQ(PercentualRealizado(budget, actual), share) << budget << " " << actual;
}

TEST_F(Services, CallABranchWithoutShortNameByItsCode) {
    Change("update ESTAB set APELIDOESTAB = null where CODIGOESTAB = 2");
    TnApelidoEstab names;
    names.Refresh(1);
    EXPECT_EQ(names.PegarApelidoEstab(1), "Matriz");
    EXPECT_EQ(names.PegarApelidoEstab(2), "Filial 2");
}

TEST_F(Services, KeepOnlyTitlesAlsoBehindTheFilter) {
    auto& rows = Result(accountBalances, {{"pClassifConta", "3;4"}});
    rows.SetFilter("CLASSIFCONTA like '4%'");
    ImprimirSinteticas(rows);
    EXPECT_THAT(Rows(rows, "CONTACTB"), ElementsAre("4"));
    rows.SetFilter("");
    EXPECT_THAT(Rows(rows, "CONTACTB"), ElementsAre("3", "4"));
}

TEST_F(Services, PrintAZeroAccountWhenSomethingBeneathItHasAnAmount) {
    auto& copy = Result(accountBalances, {{"pTotalizarSintetica", "0"}});
    const auto prints = [&](int type, const char* classification, const char* column = "DEBITO", const char* filter = "") {
        return AvaliarContaSaldoZero(type, classification, std::array{0.0}, {column}, &copy, filter);
    };
    EXPECT_TRUE(prints(tcSintetica, "1.2"));
    EXPECT_FALSE(prints(tcSintetica, "1.2", "SALDOANTERIOR"));
    EXPECT_FALSE(prints(tcSintetica, "1.2", "DEBITO", "CONTACTB <> 17"));
    EXPECT_TRUE(prints(tcSintetica, "1.1.03"));
    EXPECT_FALSE(prints(tcAnalitica, "1.1.03")) << "a sibling's amount does not count";
    EXPECT_TRUE(AvaliarContaSaldoZero(tcAnalitica, "9", std::array{0.0, -0.01}, {}, nullptr));

    ASSERT_TRUE(copy.Locate("CONTACTB", {17}));
    copy.Edit();
    copy["DEBITO"].Set(0);
    EXPECT_FALSE(prints(tcSintetica, "1.2"));
    EXPECT_EQ(copy["CONTACTB"].AsInteger(), 17);
}

TEST_F(Services, TotalTitlesAgainWithoutCountingBranchesTwice) {
    auto& rows = Result(accountBalances, {{"pContaCtb", "4"}, {"pRelacionarEstab", "1"}});
    rows.SetIndexFieldNames("CONTACTB;CODIGOESTAB");
    // Account 42 goes; 41 stays by branch alone, with a title row of its own.
    while (rows.FindKey({42})) rows.Delete();
    ASSERT_TRUE(rows.FindKey({41, 0}));
    rows.Edit();
    rows["TIPOCONTA"].Set(int{tcSintetica});
    rows["DEBITO"].Set(0);
    TotalizacaoContasTitulo(rows);
    EXPECT_THAT(Rows(rows, "CONTACTB;CODIGOESTAB;DEBITO"),
                ElementsAre("4|0|1000", "4|1|800", "4|2|200", "41|0|1000", "41|1|800", "41|2|200"));

    auto& untouched = Result(accountBalances, {{"pRelacionarEstab", "1"}, {"pTipoAgruparData", "2"}});
    const auto before = Rows(untouched, fiveAmounts);
    TotalizacaoContasTitulo(untouched);
    EXPECT_EQ(Rows(untouched, fiveAmounts), before);
}

TEST_F(Services, FindAnAccountsLastEntryInThePeriod) {
    const TPeriodo quarter{TData{2024, 1, 1}, TData{2024, 3, 31}};
    EXPECT_EQ(ImprimeDataUltimoMov(1, 11, quarter, ""), TData(2024, 3, 10));
    EXPECT_EQ(ImprimeDataUltimoMov(1, 12, quarter, ""), TData(2024, 3, 5));
    EXPECT_EQ(ImprimeDataUltimoMov(1, 11, {quarter.inicial, TData{2024, 2, 29}}, ""), TData(2024, 1, 20));
    EXPECT_EQ(ImprimeDataUltimoMov(1, 24, quarter, ""), std::nullopt);
    EXPECT_EQ(ImprimeDataUltimoMov(1, 18, quarter, "", tsFiscal), std::nullopt);

    Change("", {.entryFilter = TFiltroLctoCtb{{TData{2024, 3, 1}, TData{2024, 3, 31}}, "LN"}});
    EXPECT_EQ(ImprimeDataUltimoMov(1, 11, quarter, ""), TData(2024, 1, 20));
}

TEST_F(Services, FindAnAccountsLastEntryAmongTheBranches) {
    // Aluguéis moved on 31/01 in branch 1 and on 10/03 in branch 2; Caixa only in branch 2.
    const TPeriodo quarter{TData{2024, 1, 1}, TData{2024, 3, 31}};
    const std::tuple<TCodigo, const char*, std::optional<TData>> cases[] = {
        {41, "1", TData{2024, 1, 31}},   {41, "2", TData{2024, 3, 10}}, {41, "1;2", TData{2024, 3, 10}},
        {41, " 1 ", TData{2024, 1, 31}}, {11, "1", std::nullopt},       {11, "2..9", TData{2024, 3, 10}}};
    for (const auto& [account, branches, last] : cases)
        EXPECT_EQ(ImprimeDataUltimoMov(1, account, quarter, branches), last) << account << " in " << branches;
}

TEST_F(Services, QuoteMonthlyCurrenciesUnderTheFirstDay) {
    Change(R"(insert into MOEDA (CODIGOMOEDA, NOMEMOEDA, TIPOCOTACAO) values (2, 'Euros', 2);
              insert into COTACAO values (2, '2024-01-01', 6), (2, '2024-02-01', 0))");
    const auto hundred = [](TData day) {
        const auto quotation = TnUtilMoeda{2}.GetCotacao(day);
        return std::pair{quotation.ConverterValorEmMoeda(100), quotation.desatualizada};
    };
    EXPECT_EQ(hundred({2024, 1, 20}), std::pair(16.67, false));
    EXPECT_EQ(hundred({2024, 2, 20}), std::pair(16.67, true));
    EXPECT_THROW(hundred({2023, 12, 31}), ESemCotacao) << "an amount that no quotation converts is never left in reais";
}

TEST_F(Services, ReadTheRegimeInForceAndCutPeriodsIntoMonths) {
    Change("insert into OPCAOREGIME values (1, '2020-01-01', 1), (1, '2024-01-01', 2), (1, '2025-01-01', 3)");
    TnUtilDemonstContabil rules;
    rules.CarregarRegimeEmpresa(1, {2024, 3, 31});
    for (const int regime : {0, 1, 2, 3}) EXPECT_EQ(rules.PossoImprimirPeloRegime(regime), regime == 0 || regime == 2);

    auto months = GerarDataPeriodo({TData{2024, 1, 15}, TData{2024, 3, 10}});
    EXPECT_THAT(Rows(months, "DataInicial;DataFinal"),
                ElementsAre("15/01/2024|31/01/2024", "01/02/2024|29/02/2024", "01/03/2024|10/03/2024"));
}
