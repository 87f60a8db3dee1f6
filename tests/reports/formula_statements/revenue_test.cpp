// The revenue statement in both models.
#include "formula_books.h"

namespace formulas {
namespace {

// Prints the revenue statement from small books with five revenues in two groups, first as a list
// of amounts and then, with pModelo 2, as a page of months for each group. Print adds a test's SQL
// to kRevenues before the run, so the tests can change formulas or add a company. The expected
// texts also fix which lines are left out, since the matchers compare the whole sequence of the
// chosen bands. The constants are band numbers of this report, and both models share them.
constexpr int kLine = 9, kGroup = 10, kMonthGroup = 12, kMonth = 13, kSignatures = 15, kStairs = 16, kTerm = 21;

// Revenue 3 has no lines and 4 is switched off. Revenue 5 is the rent, taken away: once by OPERACAO 2, and 100 of depreciation by
// an unknown one.
const std::string kRevenues = kSigners + R"(
    insert into GRURECEITA values (1, 'Operacionais'), (2, 'Outras');
    insert into PLESPRECEITA (CODIGOEMPRESA, CODIGORECEITA, DESCRRECEITA, CODIGOGRURECEITA, ORIGEMDADO) values
        (1, 5, 'Repasses', 1, 1), (1, 1, 'Caixa recebido', 2, 1), (1, 2, 'Vendas', 1, 1), (1, 3, 'Vazia', 1, 1),
        (1, 4, 'Inativa', 1, 0);
    insert into PLESPRECEITASEQ (CODIGOEMPRESA, CODIGORECEITA, SEQ, CONTACTB, TIPOSALDO, OPERACAO) values
        (1, 1, 1, 11, 3, 1), (1, 2, 1, 31, 2, 1), (1, 4, 1, 31, 2, 1), (1, 5, 1, 41, 2, 2), (1, 5, 2, 42, 2, 7);
)";

Printout Print(const ParamValues& params = {}, const std::string& changes = {}) {
    return support::Print(*support::SmallBooks(kRevenues + changes), "rlRevenue", FirstQuarter(params));
}

// The revenues are inserted out of order and come out by group, then by code: 2 and 5 under the
// first group, 1 under the second. Repasses is -1,000 - 100, as the unknown OPERACAO 7 subtracts
// just like 2.
TEST(Revenue, ListsTheRevenuesUnderTheirGroupsAndInvalidatesTheRestOfTheSheet) {
    const auto printout = Print();
    EXPECT_THAT(printout.Texts({kGroup, kLine}),
                ElementsAre("Operacionais", "Vendas|3.500,50", "Repasses|(1.100,00)", "Outras", "Caixa recebido|500,50"));
    EXPECT_THAT(printout.Texts({kStairs}), Contains("**"));
    // Revenue 3 has no lines and prints none, but the heading of its group still appears.
    EXPECT_THAT(Print({{"pCodigoReceita", "1;3"}}).Texts({kGroup, kLine}),
                ElementsAre("Operacionais", "Outras", "Caixa recebido|500,50"));
    // The filters on origin and currency leave 200 of the 1,100, still with the sign of OPERACAO
    // 2.
    EXPECT_THAT(Print({{"pCodigoReceita", "5"}, {"pFiltroOrigemLcto", "AI"}, {"pCodigoMoeda", "1"}}).Texts({kLine}),
                ElementsAre("Repasses|(200,00)"));
}

TEST(Revenue, TakesTheAmountThatTheBalanceKindNames) {
    // The amounts hang together: kind 3 is the 500.50 of the unchanged formula, kind 2 is 500.50 -
    // 200 = 300.50, and kind 5 is 3,000 + 300.50. Kind 6, which the ratios use for an average,
    // counts as zero here. An unknown kind or account still prints its line.
    const std::pair<std::string, std::string> cases[] = {
        {"TIPOSALDO = 1", "3.000,00"}, {"TIPOSALDO = 2", "300,50"}, {"TIPOSALDO = 4", "200,00"}, {"TIPOSALDO = 5", "3.300,50"},
        {"TIPOSALDO = 0", "0,00"},     {"TIPOSALDO = 6", "0,00"},   {"TIPOSALDO = 7", "0,00"},   {"CONTACTB = 999", "0,00"}};
    for (const auto& [change, amount] : cases)
        EXPECT_THAT(Print({{"pCodigoReceita", "1"}}, "update PLESPRECEITASEQ set " + change + ";").Texts({kLine}),
                    ElementsAre("Caixa recebido|" + amount))
            << change;
}

TEST(Revenue, BranchLinesAddUpToTheRevenue) {
    // 900 + 200 + 0 make up the 1,100. With no branch selected, Depósito gets a line although it
    // has no entries.
    EXPECT_THAT(Print({{"pRelacionarFiliais", "1"}, {"pCodigoReceita", "5"}}).Texts({kLine}),
                ElementsAre("Repasses|(1.100,00)", "Filial: Matriz|(900,00)", "Filial: Filial|(200,00)", "Filial: Depósito|0,00"));
    // With the total at the foot, the first line carries the name alone. Selecting branches 1 and
    // 2 drops the line of Depósito.
    EXPECT_THAT(Print({{"pRelacionarFiliais", "1"}, {"pCodigoReceita", "2"}, {"pTotalEmBaixo", "1"}, {"pCodigoEstab", "1;2"}})
                    .Texts({kLine}),
                ElementsAre("Vendas", "Filial: Matriz|3.000,00", "Filial: Filial|500,50", "*** Total de Vendas|3.500,50"));
}

TEST(Revenue, ACompanyWithoutMovementOrSelectedBranchPrintsNothing) {
    const std::string second = kSecondCompany + R"(
        insert into PLESPRECEITA (CODIGOEMPRESA, CODIGORECEITA, DESCRRECEITA, CODIGOGRURECEITA) values (2, 2, 'Vendas', 1);
        insert into PLESPRECEITASEQ values (2, 2, 1, 31, 2, 1);)";
    const ParamValues both{{"pCodigoEmpresa", "1;2"}, {"pCodigoReceita", "2"}, {"pImpReconhecimento", "Exato."}};
    EXPECT_THAT(Print(both, second).Texts({kLine, kTerm}), ElementsAre("Vendas|3.500,50", "Exato.", "Vendas|6.000,00", "Exato."));

    // Company 2 has only branch 1, so selecting branch 2 removes all of it, its term included.
    auto secondBranch = both;
    secondBranch.insert(secondBranch.end(), {{"pRelacionarFiliais", "1"}, {"pCodigoEstab", "2"}});
    EXPECT_THAT(Print(secondBranch, second).Texts({kLine, kTerm}), ElementsAre("Vendas|500,50", "Filial: Filial|500,50", "Exato."));
    // Branch 9 exists in no company, while branch 3 exists but has no entries. Both end without a
    // page.
    EXPECT_THAT(Print({{"pRelacionarFiliais", "1"}, {"pCodigoEstab", "9"}}).pages, IsEmpty());
    EXPECT_THAT(Print({{"pCodigoEstab", "3"}}).pages, IsEmpty());
}

TEST(Revenue, EachBranchGetsItsOwnReportWithTheNumbersOfTheDialog) {
    const standin::Request request{
        .report = "rlRevenue",
        .params = FirstQuarter({{"pImpRelCadaFilial", "1"}, {"pInclLivroFol", "1"}, {"pCodigoReceita", "2"}}),
        .books = {{.company = 1, .branch = 2, .book = 7, .sheet = 40}}};
    const auto printout = support::Print(*support::SmallBooks(kRevenues), request);
    // Depósito has no movement and so adds no third line.
    EXPECT_THAT(printout.Texts({kLine}), ElementsAre("Vendas|3.000,00", "Vendas|500,50"));
    const auto& header = printout.Find("Filial: 2");
    EXPECT_EQ(header.page, 2);
    EXPECT_THAT(header.cells, testing::IsSupersetOf({"Livro: 7", "Folha: 40"}));
}

// The dates are widened to whole months: January gives 2,700.50 though the period starts on the
// 25th, and March its loss of 300 though it ends on the 2nd. The total of 2,400.50 is Vendas less
// Repasses, 3,500.50 - 1,100. Months without movement keep their line.
TEST(RevenueByMonth, GivesEachGroupASignedPageOfWholeMonths) {
    const auto printout = Print({{"pModelo", "2"},
                                 {"pDataInicial", "25/01/2024"},
                                 {"pDataFinal", "02/03/2024"},
                                 {"pImpReconhecimento", "Exato."},
                                 {"pAssinSocio", "2"}});
    EXPECT_THAT(printout.Texts({kMonthGroup, kMonth, kTerm}),
                ElementsAre("Operacionais", "jan/24|2.700,50", "fev/24|0,00", "mar/24|(300,00)", "Total|2.400,50", "Exato.",  //
                            "Outras", "jan/24|500,50", "fev/24|0,00", "mar/24|0,00", "Total|500,50", "Exato."));
    // Ana is the partner with RESPLEGAL 1, and her signature appears once for each group.
    EXPECT_THAT(printout.Texts({kSignatures}), ElementsAre(HasSubstr("Ana"), HasSubstr("Ana")));
    EXPECT_EQ(printout.pages.size(), 2);
}

TEST(RevenueByMonth, APeriodThatEndsBeforeItsFirstMonthIsRefused) {
    // The period starts on 01/01/2024. Counted in months from there, the first end gives 0 and the
    // second -6, so both an empty and a negative count have to be refused.
    for (const char* end : {"31/12/2023", "30/06/2023"})
        EXPECT_THROW(Print({{"pModelo", "2"}, {"pDataFinal", end}}), standin::UsageError) << end;
}

}  // namespace
}  // namespace formulas
