// The cash-flow trial balance.
#include "tests/reports/trial_balances/small_books.h"

namespace trial_balances {
namespace {

constexpr char kReport[] = "rlTrialBalanceCashFlow";
constexpr int kLine = 10;

// Caixa and Bancos become the two accounts under 1.1.01, and the head office takes 50 from the first to the second.
const std::string kCash = "update PLANOESPEC set CLASSIFCONTA = '1.1.01.' || (CONTACTB - 10) where CONTACTB in (11, 12);" +
                          Entries("(11, 1, '2024-02-01', 12, 11, 50)");

// Codes and classifications are off unless a test asks for them, since params override the
// defaults. The changes run after kCash, so they see the reclassified accounts.
Printout Print(const ParamValues& params = {}, const std::string& changes = {}) {
    return PrintQuarter(kReport, Over({{"pIncluiCodReduz", "0"}, {"pIncluiClassif", "0"}}, params), kCash + changes);
}

// S marks a title. Ativo Circulante adds 500,50 + 1.250,00 = 1.750,50 of debits and 50,00 + 800,00
// + 1.200,00 = 2.050,00 of credits. The accounts without S come to 2.550,50 on either side,
// because each entry counts with its counterpart.
TEST(CashFlow, SumsTheCashAccountsAndTheirCounterparts) {
    // Neither the one-sided 200 out of Caixa nor the sale on credit counts, and the transfer counts once on each side.
    EXPECT_THAT(Print().Texts({kLine}),
                ElementsAre("S|ATIVO|1.750,50|2.050,00", "S|Ativo Circulante|1.750,50|2.050,00", "Caixa|500,50|50,00",
                            "Bancos|1.250,00|800,00", "S|Clientes|0,00|1.200,00", "Cliente Alfa|0,00|1.200,00",
                            "S|RECEITAS|0,00|500,50", "Vendas|0,00|500,50", "S|DESPESAS|800,00|0,00", "Aluguéis|800,00|0,00"));
}

TEST(CashFlow, OnlyCashAccountsGetATotalOfTheirBranches) {
    // Leaving out classes 3 and 4 keeps the lists to the assets, where cash accounts stand beside
    // one that is not cash.
    const auto assets = [](const char* mode) {
        return Print({{"pRelacionarFiliais", mode}, {"pClassifContaExc", "3;4"}}).Texts({kLine});
    };
    // Mode 1 lists the branches with no total per account.
    EXPECT_THAT(assets("1"), ElementsAre("S|ATIVO|1.750,50|2.050,00", "S|Ativo Circulante|1.750,50|2.050,00",
                                         "Caixa Matriz|0,00|50,00", "Caixa Filial|500,50|0,00", "Bancos Matriz|1.250,00|800,00",
                                         "S|Clientes|0,00|1.200,00", "Cliente Alfa Matriz|0,00|1.200,00"));
    // Mode 2 puts a total above the branches of each cash account and prints the titles in
    // capitals. Cliente Alfa is not cash and gets none.
    Texts lines{"S|ATIVO|1.750,50|2.050,00",
                "S|ATIVO CIRCULANTE|1.750,50|2.050,00",
                "S|CAIXA|500,50|50,00",
                "Caixa Matriz|0,00|50,00",
                "Caixa Filial|500,50|0,00",
                "S|BANCOS|1.250,00|800,00",
                "Bancos Matriz|1.250,00|800,00",
                "S|CLIENTES|0,00|1.200,00",
                "Cliente Alfa Matriz|0,00|1.200,00"};
    EXPECT_EQ(assets("2"), lines);
    // Mode 3 differs only in dropping the total of an account with a single branch: Bancos has
    // just Matriz, while Caixa has two and keeps its own.
    std::erase(lines, "S|BANCOS|1.250,00|800,00");
    EXPECT_EQ(assets("3"), lines);
}

TEST(CashFlow, EveryTotalClosesBeforeTheNextGroup) {
    // With totals below, a title opens without amounts and the innermost group closes first.
    // Leaving out 1.1.03 removes the lines of Clientes but not its 1.200,00 from the totals: 50,00
    // + 800,00 + 1.200,00 is still 2.050,00.
    EXPECT_THAT(Print({{"pRelacionarFiliais", "3"}, {"pTotalEmBaixo", "1"}, {"pClassifContaExc", "1.1.03;4"}}).Texts({kLine}),
                ElementsAre("S|ATIVO", "S|ATIVO CIRCULANTE", "S|CAIXA", "Caixa Matriz|0,00|50,00", "Caixa Filial|500,50|0,00",
                            "*** Total Caixa|500,50|50,00", "Bancos Matriz|1.250,00|800,00",
                            "*** Total Ativo Circulante|1.750,50|2.050,00", "*** Total ATIVO|1.750,50|2.050,00", "S|RECEITAS",
                            "Vendas Filial|0,00|500,50", "*** Total RECEITAS|0,00|500,50"));
}

TEST(CashFlow, OptionsChooseTheEntriesAndTheirAmounts) {
    // The origin code is literally %s, and the filter must match it as plain text, not treat it as
    // a format.
    const std::string percentOrigin = "update LCTOCTB set CODIGOORIGLCTOCTB = '%s' where CHAVELCTOCTB = 5;";
    // Both branches opt for the currency, each entry gets half its value in it, and a closing
    // entry of 7 debits Caixa in that currency alone.
    const std::string functional = R"(
        insert into OPCAOMOEDAFUNCIONAL (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, CODIGOMOEDA)
        values (1, 1, '2024-01-01', 1), (1, 2, '2024-01-01', 1);
        update LCTOCTB set VALORLCTOMOEDA = VALORLCTOCTB / 2;
        insert into ZERAMENTOCTBMOEDA (CODIGOEMPRESA, CHAVEZERAMENTO, CODIGOESTAB, DATAZERAMENTO, CONTACTBDEB, CONTACTBCRED,
                                       VALORZERAMENTO) values (1, 1, 1, '2024-03-31', 11, 31, 7);)";
    struct Case {
        // The changes come last so that a case without any can leave them out.
        ParamValues params;
        std::string line;
        std::string changes;
    };
    // Without the functional currency, 500,50 converts at 5,00 to 100,10. With it, the entries'
    // own amounts count: 500,50 / 2 = 250,25, plus the closing 7,00 makes 257,25. Filter LN leaves
    // the 7,00 out and AI leaves nothing else; a blank after the semicolon makes no difference.
    // The last case asks for no currency, so the same rows change nothing.
    const Case cases[] = {
        {{{"pCodigoEstab", "1"}}, "Caixa|0,00|50,00"},
        {{{"pFiltroOrigemLcto", "%s"}}, "Caixa|500,50|0,00", percentOrigin},
        {{{"pUltMovim", "1"}}, "Caixa|10/03/24|500,50|50,00"},
        {{{"pCodigoIdioma", "1"}}, "Cash|500,50|50,00", "insert into PLANOESPECIDIOMA values (1, 11, 1, 'Cash');"},
        {{{"pCodigoMoeda", "1"}}, "Caixa|100,10|10,00"},
        {{{"pCodigoMoeda", "1"}}, "Caixa|257,25|25,00", functional},
        {{{"pCodigoMoeda", "1"}, {"pFiltroOrigemLcto", "LN"}}, "Caixa|250,25|25,00", functional},
        {{{"pCodigoMoeda", "1"}, {"pFiltroOrigemLcto", "AI;ZZ"}}, "Caixa|7,00|0,00", functional},
        {{{"pCodigoMoeda", "1"}, {"pFiltroOrigemLcto", "AI; ZZ"}}, "Caixa|7,00|0,00", functional},
        {{}, "Caixa|500,50|50,00", functional},
    };
    // Caixa is the third line, after the two titles above it.
    for (const auto& [params, line, changes] : cases)
        EXPECT_EQ(Print(params, changes).Texts({kLine}).at(2), line) << testing::PrintToString(params);
}

TEST(CashFlow, EachCompanyFollowsItsOwnFunctionalCurrency) {
    ExpectCompaniesApart(kReport, kLine, {{"pCodigoMoeda", "1"}, {"pRelacionarFiliais", "2"}, {"pTotalEmBaixo", "1"}});
}

TEST(CashFlow, ACompanyThatFailsLeavesAnErrorAndTheNextOnePrints) {
    // Only branch 2 of company 1 opts for the functional currency, and a company split like that
    // cannot be printed in it.
    const auto books = support::SampleWith(
        "insert into OPCAOMOEDAFUNCIONAL (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, CODIGOMOEDA) values (1, 2, '2020-01-01', 1);");
    const auto printout = support::Print(*books, kReport, {{"pCodigoEmpresa", "1;2"}, {"pCodigoMoeda", "1"}});
    EXPECT_THAT(printout.Messages(), ElementsAre(HasSubstr("apenas parte das filiais")));
    // The failure is reported as an error, yet company 2 after it must still print.
    EXPECT_EQ(printout.outcome.messages.at(0).kind, TTipoMensagem::Erro);
    EXPECT_FALSE(printout.Has("Serra Clara"));
    EXPECT_TRUE(printout.Has("Anselmo"));
}

TEST(CashFlow, AnalyticDebitsEqualCreditsInTheSample) {
    for (const char* mode : {"0", "2"}) {
        double debits = 0, credits = 0;
        for (const auto& line : support::Print(support::Sample(), kReport, {{"pRelacionarFiliais", mode}}).Lines({kLine})) {
            // Titles and account totals repeat the amounts of the lines below them and would count
            // them twice.
            if (line.cells[1] == "S") continue;
            debits += support::Amount(line.cells[2]);
            credits += support::Amount(line.cells[3]);
        }
        // Without this, a report with no lines would pass, as 0 equals 0.
        EXPECT_GT(debits, 0);
        // The sums are doubles, so they may differ by less than half a cent.
        EXPECT_NEAR(debits, credits, 0.005);
    }
}

}  // namespace
}  // namespace trial_balances
