// The two listings of initial loads.
#include "tests/reports/audit/audit_books.h"

namespace audit {
namespace {

// Prints the accounting and managerial listings of initial loads and checks their totals,
// grouping, order and cancelling. Most tests go through PrintLoads, which adds kLoads to the
// books: a second currency, branch, company and cost centre, so that each level of total has
// something to separate. The two reports number their bands differently: a load line is band 10 in
// the accounting listing and band 9 in the managerial one.
const std::string kAccounting = "rlInitialBalances", kManagerial = "rlInitialBalancesMgmt";

// Beside the three loads of the small books: Caixa in dollars, one in branch 2 and one in company 2. Centre 2 has the same.
const std::string kLoads = kSecondCompany + R"(
    insert into IMPLSALDOCTB (CODIGOEMPRESA, CODIGOESTAB, CONTACTB, CODIGOMOEDA, DATASALDO, VALORSALDO, NATUREZASALDO) values
        (1, 1, 11, 1, '2022-12-31', 200, 1), (1, 2, 21, 0, '2022-12-31', 30.5, 0), (2, 1, 21, 0, '2022-12-31', 4, 7);
    insert into IMPLSALDOGER (CODIGOEMPRESA, CODIGOESTAB, CONTACTB, CODIGOCENTROCUSTO, CODIGOMOEDA, DATASALDO, VALORSALDOGER, NATURSALDOGER)
    select CODIGOEMPRESA, CODIGOESTAB, CONTACTB, 2, CODIGOMOEDA, DATASALDO, VALORSALDO, NATUREZASALDO from IMPLSALDOCTB;
    update ESTAB set NOMEESTAB = APELIDOESTAB;
)";

// Calls PrintUnchecked directly instead of the shared Print, so the quarter's default parameters
// are not added. The parameters are taken by value because the company list is appended to them.
Printout PrintLoads(const std::string& report, ParamValues params = {}, const std::string& companies = "1;2") {
    params.emplace_back("pCodigoEmpresa", companies);
    return support::PrintUnchecked(*Books(kLoads), report, params);
}

// Branch and company totals add the currencies without converting them: 10.000,00 in reais and
// 200,00 in dollars make 10.200,00. Beta's load has nature 7, neither 0 nor 1, and its 4,00 counts
// as a credit.
TEST(InitialBalances, TotalsEachCurrencyBranchAndCompany) {
    const auto printout = PrintLoads(kAccounting);
    EXPECT_THAT(printout.Texts({8, 9, 10, 11, 12}), ElementsAreArray({
                                                        "Filial: 1 Matriz",
                                                        "Moeda: 0 Real",
                                                        "11|Caixa|31/12/2022|1.000,00",
                                                        "12|Bancos|31/12/2022|9.000,00",
                                                        "23|Capital Social|31/12/2022|10.000,00",
                                                        "Total da Moeda:  0 Real|10.000,00|10.000,00",
                                                        "",
                                                        "Moeda: 1 Dólares",
                                                        "11|Caixa|31/12/2022|200,00",
                                                        "Total da Moeda:  1 Dólares|200,00|0,00",
                                                        "Total da Filial: 1 Matriz|10.200,00|10.000,00",
                                                        "",
                                                        "Filial: 2 Filial",
                                                        "Moeda: 0 Real",
                                                        "21|Fornecedores|31/12/2022|30,50",
                                                        "Total da Moeda:  0 Real|0,00|30,50",
                                                        "",
                                                        "Total da Filial: 2 Filial|0,00|30,50",
                                                        "Total da Empresa: 1 Comercial Aurora Ltda|10.200,00|10.030,50",
                                                        "Filial: 1 Sede",
                                                        "Moeda: 0 Real",
                                                        "21|Fornecedores|31/12/2022|4,00",
                                                        "Total da Moeda:  0 Real|0,00|4,00",
                                                        "",
                                                        "Total da Filial: 1 Sede|0,00|4,00",
                                                        "Total da Empresa: 2 Beta|0,00|4,00",
                                                    }));
    // Page numbers start again with each company.
    EXPECT_THAT(PageHeads(printout), ElementsAre("0001 Comercial Aurora Ltda|Página: 1", "0002 Beta|Página: 1"));
}

// The three closing bands 10 on each page are the totals of currency, branch and company. Beta's
// nature 7 must land in the credit column here as well, or the total would disagree with its line.
TEST(InitialBalances, ManagerialTotalsEveryNatureInTheColumnItPrintsIn) {
    const auto printout = PrintLoads(kManagerial);
    EXPECT_THAT(printout.Bands(1), ElementsAre(1, 8, 8, 9, 9, 9, 10, 11, 8, 9, 10, 10, 11, 8, 8, 9, 10, 10, 10));
    EXPECT_THAT(printout.Bands(2), ElementsAre(1, 8, 8, 9, 10, 10, 10));
    EXPECT_EQ(printout.Find("Bancos").Text(), "12|Bancos|2 Administração|31/12/2022|9.000,00");
    // The raw cells keep the indent that Text() drops.
    EXPECT_THAT(printout.Find("Total da Moeda: 1").raw, ElementsAre("      Total da Moeda: 1 Dólares", "200,00", "0,00"));
    EXPECT_EQ(printout.Find("Total da Empresa: 1").Text(), "Total da Empresa: 1 Comercial Aurora Ltda|10.200,00|10.030,50");
    EXPECT_EQ(printout.Find("Total da Empresa: 2").Text(), "Total da Empresa: 2 Beta|0,00|4,00");
}

TEST(InitialBalances, GroupsAndOrders) {
    // Collects the group headings in printing order, for branch 1 of company 1. A heading that
    // opens twice is therefore listed twice.
    const auto groups = [](const std::string& report, const char* grouping, const char* order) {
        Texts names;
        for (const auto& line : PrintLoads(report, {{"pQuebra", grouping}, {"poStep_1", order}, {"pCodigoEstab", "1"}}, "1").lines)
            if (line.Text().starts_with("Moeda: ") || line.Text().starts_with("Conta Contábil: "))
                names.push_back(StrToStrArray(line.Text(), ": ")[1]);
        return Juntar(names, ", ");
    };
    const std::string currencies = "0 Real, 1 Dólares", accounts = "11 Caixa, 12 Bancos, 23 Capital Social";
    for (const auto& report : {kAccounting, kManagerial}) {
        EXPECT_EQ(groups(report, "1", "2"), "1 Dólares, 0 Real");
        EXPECT_EQ(groups(report, "2", "1"), accounts);
        // Order 2 goes by name, which puts Bancos before Caixa, and Dólares before Real above.
        // Caixa has loads in two currencies but a single heading.
        EXPECT_EQ(groups(report, "2", "2"), "12 Bancos, 11 Caixa, 23 Capital Social");
        EXPECT_EQ(groups(report, "3", "1"), currencies);
    }
    EXPECT_EQ(groups(kAccounting, "6", "1"), currencies);
    // Grouping 6 parts the reports: the accounting one groups by currency, the managerial one by
    // account.
    EXPECT_EQ(groups(kManagerial, "6", "1"), accounts);
    EXPECT_EQ(groups(kAccounting, "1", "3"), "1 Dólares, 0 Real");
    // Order 3 does not keep the managerial rows of one currency together. A heading opens whenever
    // the currency changes, so Real appears again after Dólares.
    EXPECT_EQ(groups(kManagerial, "1", "3"), "0 Real, 1 Dólares, 0 Real");
    // A grouping that is not a number raises the conversion error instead of falling back to a
    // default.
    EXPECT_THROW(groups(kManagerial, "x", "1"), EConversao);
}

TEST(InitialBalances, ACancelEndsTheListingWithoutTotals) {
    // The callback returns true at row 2, which stops the run. That row is still printed: the page
    // has its header, two headings and two of the three loads, and no total bands after them.
    const auto printout = support::Print(
        *Books(), {.report = kAccounting, .params = {{"pCodigoEmpresa", "1"}}, .progress = [](int row, int) { return row == 2; }});
    EXPECT_THAT(printout.Bands(1), ElementsAre(1, 8, 9, 10, 10));
}

}  // namespace
}  // namespace audit
