// The two trial balances with a simulated closing.
#include "tests/reports/trial_balances/small_books.h"

namespace trial_balances {
namespace {

constexpr char kPeriod[] = "rlPreClosingTrialPeriod", kToDate[] = "rlPreClosingTrialToDate";
constexpr int kLine = 10;

// Neither account has ever moved.
const std::string kTargets = R"(
    insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) values
        (1, 25, '2.3', 'Exercício', 1, -1), (1, 26, '2.3.01', 'Lucro', 2, -1), (1, 27, '2.3.02', 'Prejuízo', 2, 1);
    insert into DEFPLANOESPEC (CODIGOEMPRESA, TIPOCONTA, CONTACTB) values (1, 1, 26), (1, 2, 27);)";

const ParamValues kMarch{{"pDataInicial", "01/03/2024"}};
// Lies after the quarter's entries, so the whole result so far, 2.400,50, is opening balance and
// just the entries that a case adds are movement.
const ParamValues kApril{{"pDataInicial", "01/04/2024"}, {"pDataFinal", "30/04/2024"}};

// The changes run after kTargets, so a case can alter or delete the accounts inserted there. Codes
// and classifications are switched off to keep the expected lines short.
Printout Print(const char* report, const ParamValues& params = {}, const std::string& changes = {}) {
    return PrintQuarter(report, Over({{"pIncluiCodReduz", "0"}, {"pIncluiClassif", "0"}}, params), kTargets + changes);
}

TEST(PreClosing, ThePeriodClosesItsResultAccountsAndBalances) {
    // Closing adds the opposite entry: Vendas has 3.500,50 of credit and gets the same in debit,
    // ending at 0,00. The difference, 3.500,50 - 1.100,00 = 2.400,50, lands in Exercício, and both
    // sides reach 20.400,50.
    EXPECT_THAT(Print(kPeriod, {{"pImpNivel", "2"}, {"pClassifContaExc", "1.1;1.2;2.1;2.2"}}).Texts({kLine}),
                ElementsAre("S|ATIVO|12.000,00|10.700,50|2.300,00|20.400,50", "S|PASSIVO|12.000,00|1.100,00|9.500,50|20.400,50",
                            "S|Exercício|0,00|1.100,00|3.500,50|2.400,50", "S|RECEITAS|0,00|3.500,50|3.500,50|0,00",
                            "Vendas|0,00|3.500,50|3.500,50|0,00", "S|DESPESAS|0,00|1.100,00|1.100,00|0,00",
                            "Aluguéis|0,00|1.000,00|1.000,00|0,00", "Depreciação|0,00|100,00|100,00|0,00"));
    // March sold nothing, and what January sold is in the profit account's opening balance.
    EXPECT_FALSE(Print(kPeriod, kMarch).Has("Vendas"));
    // With opening balance and movement both zero, the account prints only when zero balances are
    // asked for.
    EXPECT_EQ(Print(kPeriod, Over(kMarch, {{"pImpSaldoZero", "1"}})).Find("Vendas").Text(), "Vendas|0,00|0,00|0,00|0,00");
    // The report to date leaves the result accounts open, so the sales of January still show as
    // their balance.
    EXPECT_EQ(Print(kToDate, kMarch).Find("Vendas").Text(), "Vendas|3.500,50|0,00|0,00|3.500,50");
}

TEST(PreClosing, AResultTitleShowsTheSumsOfItsClosedAccounts) {
    // Returns of 500 move against the sales, so each account's closing entry falls on a side of its own.
    const auto returns =
        "insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) "
        "values (1, 32, '3.2', 'Devoluções', 2, -1);" +
        Entries("(11, 1, '2024-02-01', 32, 11, 500)");
    const ParamValues revenue{{"pClassifConta", "3"}};
    // Vendas is closed by a debit of 3.500,50 and Devoluções by a credit of 500,00, so the title
    // has 4.000,50 on both sides. Closing the title by its net 3.000,50 would give other sums.
    EXPECT_THAT(Print(kPeriod, revenue, returns).Texts({kLine}),
                ElementsAre("S|RECEITAS|0,00|4.000,50|4.000,50|0,00", "Vendas|0,00|3.500,50|3.500,50|0,00",
                            "Devoluções|0,00|500,00|500,00|0,00"));
    EXPECT_EQ(Print(kPeriod, Over(revenue, {{"pTotalEmBaixo", "1"}}), returns).Find("Total RECEITAS").Text(),
              "*** Total RECEITAS|0,00|4.000,50|4.000,50|0,00");
}

TEST(PreClosing, TheResultGoesToProfitOrLoss) {
    // An entry gives its key, establishment, date, debit account, credit account and amount. This
    // one adds 5.000 of rent, which turns the result to date into 3.500,50 - 6.100,00 = -2.599,50.
    const auto loss = Entries("(11, 1, '2024-03-20', 41, 12, 5000)");
    const auto refund = Entries("(11, 1, '2024-04-02', 31, 12, 50)");
    // In binary doubles 0.3 - 0.1 - 0.2 comes out slightly below zero. Unless the result is
    // rounded before its sign is tested, this tie would go to the loss account.
    const auto tie = "delete from LCTOCTB;" + Entries(
                                                  "(1, 1, '2024-01-02', 11, 31, 0.3), (2, 1, '2024-01-02', 41, 11, 0.1), "
                                                  "(3, 1, '2024-01-02', 42, 11, 0.2)");
    struct Case {
        const char* report;
        ParamValues params;
        std::string changes;
        // The lines expected of the profit and loss accounts together, empty when neither prints.
        Texts lines;
    };
    // In the period report the opening result picks the account for the opening balance, and the
    // result up to the final date picks the one for the movement. The March loss leaves 2.700,50
    // on Lucro and puts 5.300,00 on Prejuízo, since the sum is negative. April's refund of 50
    // still leaves 2.350,50, so it stays on Lucro.
    const Case cases[] = {
        {kPeriod, kMarch, "", {"Lucro|2.700,50|300,00|0,00|2.400,50"}},
        {kToDate, kMarch, "", {"Lucro|0,00|1.100,00|3.500,50|2.400,50"}},
        {kPeriod, kMarch, loss, {"Lucro|2.700,50|0,00|0,00|2.700,50", "Prejuízo|0,00|5.300,00|0,00|(5.300,00)"}},
        {kToDate, kMarch, loss, {"Prejuízo|0,00|6.100,00|3.500,50|(2.599,50)"}},
        // A negative amount changes column only when the other one is empty.
        {kPeriod, kApril, refund, {"Lucro|2.400,50|50,00|0,00|2.350,50"}},
        {kPeriod, kApril, Entries("(11, 1, '2024-04-02', 12, 41, 50)"), {"Lucro|2.400,50|0,00|50,00|2.450,50"}},
        {kPeriod, kApril, refund + Entries("(12, 1, '2024-04-02', 41, 12, 20)"), {"Lucro|2.400,50|20,00|-50,00|2.330,50"}},
        {kPeriod, {}, tie, {"Lucro|0,00|0,30|0,30|0,00"}},
        {kToDate, {}, tie, {"Lucro|0,00|0,30|0,30|0,00"}},
        // An account that shares the classification of its group counts once.
        {kToDate, {}, "update PLANOESPEC set CLASSIFCONTA = '3' where CONTACTB = 31;", {"Lucro|0,00|1.100,00|3.500,50|2.400,50"}},
        {kPeriod, {{"pUltMovim", "1"}}, "", {"Lucro|0,00|1.100,00|3.500,50|2.400,50"}},
        {kPeriod, {}, "update CFGPLANOESPEC set TIPOGRUPO3 = null, TIPOGRUPO4 = null;", {}},
        {kToDate, {}, "delete from CFGPLANOESPEC;", {}},
        {kPeriod, {}, "delete from PLANOESPEC where CONTACTB = 26;", {}},
    };
    // The filter keeps just the two target accounts in print. The result must still be summed from
    // groups 3 and 4, which the filter hides.
    for (const auto& [report, params, changes, lines] : cases)
        EXPECT_EQ(Print(report, Over(params, {{"pClassifConta", "2.3.01;2.3.02"}}), changes).Texts({kLine}), lines)
            << report << " " << changes;
}

TEST(PreClosing, ACompanyWithoutBothAccountsIsAnError) {
    const auto books = support::SampleWith("delete from DEFPLANOESPEC where CODIGOEMPRESA = 1 and TIPOCONTA = 2;");
    const auto printout = support::Print(*books, kToDate, {{"pCodigoEmpresa", "1;2"}});
    EXPECT_THAT(printout.Messages(), ElementsAre("Empresa: 0001 Serra Clara Materiais Elétricos Ltda - Falta definição das contas "
                                                 "Balancete Simulado Lucro e Prejuízo!"));
    EXPECT_EQ(printout.outcome.messages.at(0).kind, TTipoMensagem::Erro);
    // The error stops this company alone: nothing of it prints, while company 2 of the same run
    // does.
    EXPECT_FALSE(printout.Has("Serra Clara"));
    EXPECT_TRUE(printout.Has("Anselmo"));
}

TEST(PreClosing, AResultThatCannotBeCarriedIsReported) {
    // Points the profit definition at another account: 25 is the title Exercício, which cannot
    // take entries, and 99 does not exist.
    const auto profitIs = [](const std::string& account) {
        return "update DEFPLANOESPEC set CONTACTB = " + account + " where TIPOCONTA = 1;";
    };
    for (const char* report : {kPeriod, kToDate}) {
        const auto title = Print(report, {}, profitIs("25"));
        ASSERT_THAT(title.Messages(), ElementsAre(HasSubstr("conta 25 do Balancete Simulado é sintética")));
        EXPECT_EQ(title.outcome.messages[0].kind, TTipoMensagem::Erro);
        // A title as target stops the printing altogether, whereas a missing account, below,
        // brings a message and the other accounts still print.
        EXPECT_THAT(title.Lines({kLine}), IsEmpty());

        const auto missing = Print(report, {}, profitIs("99"));
        EXPECT_THAT(missing.Messages(), ElementsAre(HasSubstr("conta 99 do Balancete Simulado não existe")));
        EXPECT_TRUE(missing.Has("ATIVO"));

        // A loss needs no profit account.
        const auto loss = Print(report, {}, profitIs("25") + Entries("(11, 1, '2024-03-20', 41, 12, 5000)"));
        EXPECT_THAT(loss.Messages(), IsEmpty());
        // The amounts agree in both reports because the default period starts with no earlier
        // result: 1.100,00 + 5.000,00 = 6.100,00 of debit.
        EXPECT_EQ(loss.Find("Prejuízo").Text(), "Prejuízo|0,00|6.100,00|3.500,50|(2.599,50)");
    }
}

TEST(PreClosing, ATotalNeverPrintsUnderAnotherGroup) {
    // Bancos now comes between the customers and the next title.
    const auto printout = Print(kToDate, {{"pTotalEmBaixo", "1"}, {"pClassifConta", "1.1.03;1.1.04;3"}},
                                "update PLANOESPEC set CLASSIFCONTA = '1.1.04' where CONTACTB = 12;");
    // The total of Clientes has to come out before Bancos, which is outside 1.1.03 although no new
    // title announces it. The titles themselves carry no amounts here, as these move to the total
    // lines.
    EXPECT_THAT(printout.Texts({kLine}),
                ElementsAre("S|Clientes", HasSubstr("Alfa"), "*** Total Clientes|0,00|3.000,00|1.200,00|1.800,00",
                            HasSubstr("Bancos"), "S|RECEITAS", HasSubstr("Vendas"), HasSubstr("*** Total RECEITAS")));
}

TEST(PreClosing, AGroupWithoutItsFirstLineStillGetsItsPage) {
    // The filter leaves out the titles 2 and 3, so the page break has to follow from the change of
    // group and not from the printing of a title.
    const auto printout = Print(kToDate, {{"pQuebraGrupo", "1"}, {"pClassifConta", "2.1;3.1"}});
    EXPECT_EQ(printout.Find("Fornecedores").page, 1);
    EXPECT_EQ(printout.Find("Vendas").page, 2);
}

TEST(PreClosing, TheExportHasTheAccountLinesAsTheyPrint) {
    auto printout = Print(kPeriod, Over(kMarch, {{"pTotalEmBaixo", "1"}, {"pUltMovim", "1"}, {"pClassifConta", "2.3;4"}}));
    // The closing entry counts in the columns but not as a last movement: Aluguéis keeps 10/03/24,
    // and Lucro, which has never moved, shows no date.
    EXPECT_THAT(
        printout.Texts({kLine}),
        ElementsAre("S|Exercício", "Lucro|2.700,50|300,00|0,00|2.400,50", "*** Total Exercício|2.700,50|300,00|0,00|2.400,50",
                    "S|DESPESAS", "Aluguéis|10/03/24|0,00|200,00|200,00|0,00", "Depreciação|31/03/24|0,00|100,00|100,00|0,00",
                    "*** Total DESPESAS|0,00|300,00|300,00|0,00"));
    EXPECT_TRUE(printout.Find("Total Exercício").bold);
    EXPECT_FALSE(printout.Find("Total DESPESAS").bold);
    // A title is exported once, with its amounts, although on paper they stand on the total line.
    // Total lines get no row of their own, and the amounts have no thousands separator.
    EXPECT_THAT(printout.Exported({"CONTACTB", "ULTIMOMOVIMENTO", "SALDOANTERIOR", "DEBITO", "CREDITO", "SALDOATUAL"}),
                ElementsAre("25||2700,5|300|0|2400,5", "26||2700,5|300|0|2400,5", "4||0|300|300|0", "41|10/03/24|0|200|200|0",
                            "42|31/03/24|0|100|100|0"));
}

TEST(PreClosing, SampleAssetsEqualLiabilitiesBeforeAndAfterAnyPeriod) {
    for (const char* company : {"1", "2"}) {
        // The first level alone gives one line each for assets, liabilities, revenue and expenses,
        // in this order, which the indexes below rely on.
        const auto groups = support::Print(support::Sample(), kPeriod,
                                           {{"pCodigoEmpresa", company}, {"pDataInicial", "01/06/2025"}, {"pImpNivel", "1"}})
                                .Lines({kLine});
        ASSERT_EQ(groups.size(), 4u);
        // Cells 3 and 6 are the opening and the current balance, one place further on than in this
        // file's own Print, which switches the codes off.
        for (const int balance : {3, 6}) {
            EXPECT_EQ(groups[0].cells[balance], groups[1].cells[balance]);
            // Revenue and expenses are zero at the opening as well, because the result before the
            // period is already carried to the target account.
            EXPECT_EQ(groups[2].cells[balance], "0,00");
            EXPECT_EQ(groups[3].cells[balance], "0,00");
        }
    }
    for (const char* report : {kPeriod, kToDate}) ExpectCompaniesApart(report, kLine, {{"pTotalEmBaixo", "1"}});
}

}  // namespace
}  // namespace trial_balances
