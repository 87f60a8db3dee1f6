// The trial balance, on books small enough to add up by hand.
#include "tests/support/report_test.h"

namespace {

using namespace report_test;

// The helpers below pick printed lines by these band numbers, so each must match the band's number
// in the report. kLine is a row of the balance and kBlank the empty line between rows. kBlank has
// no cells, which Outline relies on.
constexpr int kCaptions = 9, kLine = 10, kBlank = 11, kTerm = 12, kSignatures = 14, kClosingRule = 16;

// Only the five tables that a trial balance needs. In 2024 the partners pay 1,000 into Caixa. In 2025 branch 1 sells 300 for cash,
// branch 2 sells 200 for cash, and Banco, which had nothing, pays 50.25 of rent. Estoque never moves.
const std::string kBooks = R"(
    insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (1, 'Alfa');
    insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, APELIDOESTAB) values (1, 1, 'Matriz'), (1, 2, 'Loja');
    insert into CFGPLANOESPEC (CODIGOEMPRESA, TIPOGRUPO1, TIPOGRUPO2, TIPOGRUPO3, NATURGRUPO1, NATURGRUPO2, NATURGRUPO3)
    values (1, 1, 2, 3, 1, -1, -1);
    insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) values
        (1, 1, '1', 'Ativo', 1, 1), (1, 2, '1.1', 'Disponível', 1, 1), (1, 3, '1.1.01', 'Caixa', 2, 1),
        (1, 4, '1.1.02', 'Banco', 2, 1), (1, 5, '1.2', 'Estoque', 2, 1),
        (1, 6, '2', 'Passivo', 1, -1), (1, 7, '2.1', 'Capital', 2, -1),
        (1, 8, '3', 'Resultado', 1, -1), (1, 9, '3.1', 'Vendas', 2, -1), (1, 10, '3.2', 'Aluguel', 2, 1);
    insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB) values
        (1, 1, 1, '2024-12-31', 3, 7, 1000), (1, 2, 1, '2025-01-01', 3, 9, 300), (1, 3, 2, '2025-03-10', 3, 9, 200),
        (1, 4, 1, '2025-12-31', 10, 4, 50.25), (1, 5, 1, '2026-01-01', 3, 9, 7);
)";

// The changes run after the books are filled, in the same script, so an update can address the
// rows of kBooks and an insert can refer to its accounts. The variant is the tail of the report's
// name: "-closing" prints rlTrialBalances-closing, and "" the plain one.
Printout Print(const std::string& variant, const ParamValues& params = {}, const std::string& changes = {}) {
    return support::Print(*support::Books(kBooks + changes), "rlTrialBalances" + variant, params);
}

/// The description of each line, without code, mark or classification; a blank line is "".
std::vector<std::string> Outline(ParamValues params, const std::string& changes = {}) {
    // The parameters come in by value, so the caller's list stays as it was. Without code and
    // classification, a title's cells start with the mark "S" and an account's with its
    // description.
    params.insert(params.end(), {{"pIncluiCodReduz", "0"}, {"pIncluiClassif", "0"}});
    std::vector<std::string> outline;
    // The comparison with "S" serves as an index. "S|Ativo|..." gives true, so cell 1, and
    // "Caixa|..." gives false, so cell 0. Blank lines are kept in printing order, so a test can
    // also check where they fall.
    for (const auto& line : Print("", params, changes).Lines({kLine, kBlank}))
        outline.push_back(line.cells.empty() ? "" : line.cells[line.cells[0] == "S"]);
    return outline;
}

// The entry of 31/12/2024 forms the opening balances and the one of 2026 stays out. Caixa goes
// from 1,000 by 300 + 200 to 1,500, and Ativo ends at 1,000 + 500 - 50.25 = 1,449.75. Estoque,
// with neither balance nor movement, has no line. The sign follows the group's nature: Aluguel is
// a debit account in credit group 3, so its 50.25 prints in parentheses and lowers Resultado to
// 449.75.
TEST(TrialBalances, PrintsEveryAccountThatHasBalanceOrMovement) {
    const auto printout = Print("");
    EXPECT_THAT(printout.Texts({kLine}), ElementsAre("1|S|1   Ativo|1.000,00|500,00|50,25|1.449,75",         //
                                                     "2|S|1.1   Disponível|1.000,00|500,00|50,25|1.449,75",  //
                                                     "3|1.1.01   Caixa|1.000,00|500,00|0,00|1.500,00",       //
                                                     "4|1.1.02   Banco|0,00|0,00|50,25|(50,25)",             //
                                                     "6|S|2   Passivo|1.000,00|0,00|0,00|1.000,00",          //
                                                     "7|2.1   Capital|1.000,00|0,00|0,00|1.000,00",          //
                                                     "8|S|3   Resultado|0,00|50,25|500,00|449,75",           //
                                                     "9|3.1   Vendas|0,00|0,00|500,00|500,00",               //
                                                     "10|3.2   Aluguel|0,00|50,25|0,00|(50,25)"));
    // Titles print in bold and accounts do not.
    EXPECT_TRUE(printout.Find("Disponível").bold);
    EXPECT_FALSE(printout.Find("Caixa").bold);
    EXPECT_THAT(printout.Messages(), IsEmpty());
}

// Banco suits this comparison because it opens at zero and has one credit, so movement and closing
// balance are both -50.25. In dollars 50.25 / 2 = 25.125 prints as 25,13, and the percentage is
// -50.25 / 1,449.75, that is -3.466% of the group's first title.
TEST(TrialBalances, EachTypeHasItsOwnColumns) {
    const std::pair<const char*, const char*> cases[] = {
        {"-movement", "0,00|0,00|50,25|(50,25)|(50,25)"},
        {"-currency", "0,00|0,00|25,13|(25,13)|(25,13)"},  // at 2 reais to the dollar
        {"-summary", "0,00|(50,25)|(50,25)"},
        {"-percent", "0,00|(50,25)|(50,25)|-3,466"},  // of 1.449,75
        {"-closing", "(50,25)"},
    };
    // The quotation is dated one day before the period ends. It is still used for the conversion,
    // but it also brings the one message expected at the end of this test.
    const std::string dollar = R"(insert into MOEDA (CODIGOMOEDA, NOMEMOEDA) values (1, 'Dólar');
        insert into COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) values (1, '2025-12-30', 2);)";
    // The dollar rows go into the books of each variant, and the amounts of the others stay in
    // reais.
    for (const auto& [variant, amounts] : cases)
        EXPECT_EQ(Print(variant, {}, dollar).Find("Banco").Text(), std::string{"4|1.1.02   Banco|"} + amounts) << variant;

    const auto inDollars = Print("-currency", {}, dollar);
    EXPECT_TRUE(inDollars.Has("Balancete em DÓLAR"));
    EXPECT_THAT(inDollars.Messages(), ElementsAre(std::string{"Empresa: 0001 Alfa"} + nCtbSDPGerSaldoIndCotDesatualizada));
}

// Each case fixes the exact lines and their order, so a line too many fails as well as a missing
// one. An excluded classification takes its subtree along: "1.1;3" also removes Caixa, Banco and
// all of Resultado. In branch 2, only the sale of 200 remains, hence only Caixa, Vendas and their
// titles.
TEST(TrialBalances, FiltersChooseTheLines) {
    // The changes come last so that a case without them can leave them out, and they are then
    // empty. The cases with pRelacionarFiliais show its three layouts: 1 lists the branches alone,
    // 2 puts a heading in capitals over them, and 3 does so only where an account has more than
    // one branch, as Caixa has and Banco has not.
    struct Case {
        ParamValues params;
        std::vector<std::string> lines;
        std::string changes;
    };
    const Case cases[] = {
        {{{"pImpSintetica", "1"}}, {"Ativo", "Disponível", "Passivo", "Resultado"}},
        {{{"pImpNivel", "1"}}, {"Ativo", "Passivo", "Resultado"}},
        {{{"pClassifConta", "1"}, {"pImpSaldoZero", "1"}}, {"Ativo", "Disponível", "Caixa", "Banco", "Estoque"}},
        {{{"pClassifContaExc", "1.1;3"}}, {"Ativo", "Passivo", "Capital"}},
        {{{"pCodigoEstab", "2"}}, {"Ativo", "Disponível", "Caixa", "Resultado", "Vendas"}},
        {{{"pClassifConta", "1.1"}}, {"Disponível", "Banco"}, "update PLANOESPEC set EMITIRBALANCO = 9 where CONTACTB = 3;"},
        {{{"pClassifConta", "1.1"}, {"pDetalharCliFornec", "0"}},
         {"Disponível", "Caixa"},
         "insert into GRUPESSOA (CODIGOGRUPESSOA, INTCONTACLIINI, INTCONTACLIFIM) values (1, 4, 4);"
         "update CFGPLANOESPEC set CODIGOGRUPESSOA = 1;"},
        {{{"pClassifConta", "1.1"}, {"pRelacionarFiliais", "1"}}, {"Disponível", "Caixa Matriz", "Caixa Loja", "Banco Matriz"}},
        {{{"pClassifConta", "1.1"}, {"pRelacionarFiliais", "2"}},
         {"Disponível", "CAIXA", "Caixa Matriz", "Caixa Loja", "BANCO", "Banco Matriz"}},
        {{{"pClassifConta", "1.1"}, {"pRelacionarFiliais", "3"}},
         {"Disponível", "CAIXA", "Caixa Matriz", "Caixa Loja", "", "Banco Matriz"}},
        {{{"pClassifConta", "2;3.1"}, {"pPularLinha", "1"}}, {"", "Passivo", "Capital", "Vendas"}},
    };
    // Outline adds its own two parameters to a copy, so the failure message shows just those of
    // the case.
    for (const auto& [params, lines, changes] : cases)
        EXPECT_THAT(Outline(params, changes), ElementsAreArray(lines)) << testing::PrintToString(params);
}

// The refund debits Banco with the 50.25 that it had paid, so the account has movement on both
// sides but ends at zero. With "0" such an account still prints because it moved; with "2" the
// zero closing balance is enough to leave it out.
TEST(TrialBalances, ClosingBalancesMayLeaveOutWhatEndedAtZero) {
    const std::string refund = R"(insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB,
        CONTACTBCRED, VALORLCTOCTB) values (1, 6, 1, '2025-12-31', 4, 10, 50.25);)";
    EXPECT_TRUE(Print("-closing", {{"pImpSaldoZero", "0"}}, refund).Has("Banco"));
    EXPECT_FALSE(Print("-closing", {{"pImpSaldoZero", "2"}}, refund).Has("Banco"));
}

// A total must wait for the last row under its title and come before the first row outside it.
// Disponível (1.1) therefore closes between Banco (1.1.02) and Estoque (1.2), and Ativo only
// before Passivo. Titles still open after the last row close at the end.
TEST(TrialBalances, EveryTotalClosesBeforeTheNextRowOutsideIt) {
    // The analytic Estoque follows Disponível as its sibling.
    EXPECT_THAT(Outline({{"pTotalEmBaixo", "1"}, {"pImpSaldoZero", "1"}, {"pClassifConta", "1;2"}}),
                ElementsAre("Ativo", "Disponível", "Caixa", "Banco", "*** Total Disponível", "Estoque", "*** Total Ativo",  //
                            "Passivo", "Capital", "*** Total Passivo"));
    // Capital shares its title's classification, and has a total of its own.
    EXPECT_THAT(
        Outline({{"pTotalEmBaixo", "1"}, {"pRelacionarFiliais", "2"}, {"pClassifConta", "2;3"}, {"pClassifContaExc", "3.1"}},
                "update PLANOESPEC set CLASSIFCONTA = '2' where CONTACTB = 7;"),
        ElementsAre("Passivo", "CAPITAL", "Capital Matriz", "*** Total CAPITAL", "", "*** Total Passivo",  //
                    "Resultado", "ALUGUEL", "Aluguel Matriz", "*** Total Aluguel", "", "*** Total Resultado"));
    // Caixa has two branches and so gets a heading and a total. Banco has one, and its single line
    // needs neither; the blank line ends Caixa's block before it.
    EXPECT_THAT(Outline({{"pTotalEmBaixo", "1"}, {"pRelacionarFiliais", "3"}, {"pClassifConta", "1.1"}}),
                ElementsAre("Disponível", "CAIXA", "Caixa Matriz", "Caixa Loja", "*** Total CAIXA", "", "Banco Matriz",
                            "*** Total Disponível"));
}

TEST(TrialBalances, ATotalCarriesItsOwnAmountsOnThePageAndInTheExport) {
    auto printout = Print("-percent", {{"pTotalEmBaixo", "1"}, {"pClassifConta", "2;3"}});
    EXPECT_EQ(printout.Find("2   Passivo").Text(), "6|S|2   Passivo");
    EXPECT_EQ(printout.Find("Total Passivo").Text(), "*** Total Passivo|1.000,00|0,00|1.000,00|100,000");
    // A title is exported once, as its total.
    EXPECT_THAT(printout.Exported({"CONTACTB", "CLASSIFCONTA", "DESCRCONTA", "SALDOATUAL", "PERCENTUAL"}),
                ElementsAre("7|2.1|Capital|1000|100", "6|2|Passivo|1000|100", "9|3.1|Vendas|500|111,173",
                            "10|3.2|Aluguel|-50,25|-11,173", "8|3|Resultado|449,75|100"));
    // So is an account whose branches are listed.
    EXPECT_THAT(Print("", {{"pTotalEmBaixo", "1"}, {"pRelacionarFiliais", "2"}, {"pClassifConta", "1.1.01"}})
                    .Exported({"CONTACTB", "SALDOATUAL"}),
                ElementsAre("3|1300", "3|200", "3|1500"));
}

// The text has exactly 50 characters, five of them accented, so in UTF-8 it takes 55 bytes. A cut
// that counted bytes would lose its end and fail here.
TEST(TrialBalances, TheExportHoldsFiftyCharactersOfADescription) {
    const std::string fifty = "Integralização de capital pelos sócios em condição";
    auto printout =
        Print("", {{"pClassifConta", "2.1"}}, "update PLANOESPEC set DESCRCONTA = '" + fifty + " especial' where CONTACTB = 7;");
    // The limit belongs to the export alone; the page shows the whole description.
    EXPECT_TRUE(printout.Has(fifty + " especial"));
    EXPECT_THAT(printout.Exported({"DESCRCONTA"}), ElementsAre(fifty));
}

// This goes to PrintUnchecked directly, because the local Print takes no other route than
// support::Print. The row of Vendas still prints, with code and description only, while the export
// has its opening balance of 0, movement of 500 and closing balance of 500.
TEST(TrialBalances, AnUnknownTypePrintsNoAmountsButExportsThem) {
    auto printout =
        support::PrintUnchecked(*support::Books(kBooks), "rlTrialBalances", {{"pTipoBalancete", "3"}, {"pClassifConta", "3.1"}});
    EXPECT_THAT(printout.Texts({kLine}), ElementsAre("9|3.1   Vendas"));
    EXPECT_THAT(printout.Exported({"SALDOANTERIOR", "MOVIMENTO", "SALDOATUAL"}), ElementsAre("0|500|500"));
}

// Hiding account 6 takes away the title that opens group 2. Capital must still be measured against
// that title's 1,000, hence 100%. With no first line to start a page, Capital follows group 1 on
// page 1, and Resultado is the first to open a new one.
TEST(TrialBalances, AGroupWithoutItsFirstLineKeepsItsPercentBaseButGetsNoPage) {
    const auto printout = Print("-percent", {{"pQuebraGrupo", "1"}}, "update PLANOESPEC set EMITIRBALANCO = 9 where CONTACTB = 6;");
    EXPECT_EQ(printout.Find("Capital").cells.back(), "100,000");
    EXPECT_EQ(printout.Find("Capital").page, 1);
    EXPECT_EQ(printout.Find("Resultado").page, 2);
}

// The date is that of the last entry within the period: Caixa shows 10/03/25 and not its entry of
// 2026. Capital moved only in 2024, so it has a balance and no date. An absent date leaves no
// cell, and the amount follows the description directly.
TEST(TrialBalances, ShowsTheLastMovementOnlyWhereThereIsOne) {
    // Account 5 moves only by its initial load, which is no entry.
    const auto printout = Print("-closing", {{"pUltMovim", "1"}}, R"(
        insert into IMPLSALDOCTB (CODIGOEMPRESA, CODIGOESTAB, CONTACTB, CODIGOMOEDA, DATASALDO, VALORSALDO, NATUREZASALDO)
        values (1, 1, 5, 0, '2025-01-01', 9, 1);)");
    EXPECT_EQ(printout.Find("Caixa").Text(), "3|1.1.01   Caixa|10/03/25|1.500,00");
    EXPECT_EQ(printout.Find("Capital").Text(), "7|2.1   Capital|1.000,00");
    EXPECT_EQ(printout.Find("Estoque").Text(), "5|1.2   Estoque|9,00");
}

// Branch 1 holds 1,000 + 300 = 1,300 in Caixa and branch 2 holds 200. The date must be looked up
// with the same branches as the amount, both when a parameter selects the branch and when each
// branch has its own line; a date taken for the whole company would show 10/03 beside 1.300,00.
TEST(TrialBalances, TheLastMovementIsThatOfTheBranchesBesideIt) {
    // Caixa last moved on 01/01 in branch 1 and on 10/03 in branch 2.
    EXPECT_EQ(Print("-closing", {{"pUltMovim", "1"}, {"pCodigoEstab", "1"}}).Find("Caixa").Text(),
              "3|1.1.01   Caixa|01/01/25|1.300,00");
    // With branches apart, the branch's name follows the description, so the two lines of Caixa
    // can be told apart.
    const auto apart = Print("-closing", {{"pUltMovim", "1"}, {"pRelacionarFiliais", "1"}});
    EXPECT_EQ(apart.Find("Caixa Matriz").Text(), "3|1.1.01   Caixa Matriz|01/01/25|1.300,00");
    EXPECT_EQ(apart.Find("Caixa Loja").Text(), "3|1.1.01   Caixa Loja|10/03/25|200,00");
}

// Entry 3, the sale of 200 in branch 2, is marked as an adjustment. Without the option the fiscal
// balance keeps it and Vendas stays at 500, though the heading already says Fiscal. With the
// option, dated before the period, it is left out and 300 remain.
TEST(TrialBalances, OnlyACompanyUnderIfrsHasAFiscalBalanceApart) {
    const std::string adjustment = "update LCTOCTB set CODIGOORIGLCTOCTB = 'AI' where CHAVELCTOCTB = 3;";
    const std::string option = "insert into CFGEMPRESACTB (CODIGOEMPRESA, DATAOPCAOIFRS) values (1, '2024-01-01');";
    const auto without = Print("", {{"pTipoSaldoCtb", "1"}}, adjustment);
    EXPECT_TRUE(without.Has("Balancete – Fiscal"));
    EXPECT_EQ(without.Find("Vendas").cells.back(), "500,00");
    EXPECT_EQ(Print("", {{"pTipoSaldoCtb", "1"}}, adjustment + option).Find("Vendas").cells.back(), "300,00");
}

// Each of the three parameters brings one message, and ElementsAre fixes both their number and
// their order. Aluguel is the last account of the chart, so finding it shows that printing went on
// to the end.
TEST(TrialBalances, WarnsAndGoesOn) {
    const auto printout = Print("", {{"pTamanhoBanda", "12"}, {"pFiltroOrigemLcto", "ZZ"}, {"pAssinCont", "1"}});
    EXPECT_THAT(printout.Messages(),
                ElementsAre(HasSubstr("abaixo de 16"), nCtbSRelatorioFiltrosAtivos, testing::StartsWith("Empresa: 0001 Alfa - ")));
    EXPECT_TRUE(printout.Has("Aluguel"));
}

// Every entry has a debit and a credit, so over all accounts the two columns must agree, whatever
// the sample holds.
TEST(TrialBalances, SampleBooksBalanceAndEveryPageIsFramed) {
    auto printout = support::Print(support::Sample(), "rlTrialBalances",
                                   {{"pImpReconhecimento", "Reconhecemos a exatidão."}, {"pAssinSocio", "1"}, {"pAssinCont", "1"}});
    double debits = 0, credits = 0;
    for (const auto& line : printout.Lines({kLine})) {
        // A title repeats the amounts of its accounts and would count them twice. Its mark also
        // shifts the cells by one, so the indexes 3 and 4 below fit only accounts: code,
        // description, opening balance, debits, credits.
        if (line.cells[1] == "S") continue;
        debits += support::Amount(line.cells[3]);
        credits += support::Amount(line.cells[4]);
    }
    // Without this check, a report with no amounts would pass as 0 = 0. The tolerance that follows
    // is half a cent, for the rounding of sums in binary.
    EXPECT_GT(debits, 0);
    EXPECT_NEAR(debits, credits, 0.005);

    // One page would not show that captions and closing rule return on the following ones, so the
    // test stops here if the sample is too short.
    ASSERT_GT(printout.outcome.pages, 1);
    for (int page = 1; page <= printout.outcome.pages; ++page) {
        EXPECT_THAT(printout.Bands(page), Contains(kCaptions));
        EXPECT_EQ(printout.Bands(page).back(), kClosingRule);
    }
    // Unlike the frame, the declaration and the signatures appear once in the whole report.
    EXPECT_THAT(printout.Texts({kTerm}), ElementsAre("Reconhecemos a exatidão."));
    EXPECT_EQ(printout.Lines({kSignatures}).size(), 1u);
}

// "Ativo" heads "Disponível", which heads "Caixa", with a blank line before each title: the one before "Ativo" prints before the
// fit, and "Caixa", an account, has none. Accounts before them, at line spacings up to one and a half lines, move the page's end
// over every part of a line; the page ends before "Ativo" only when it has no room for it, the blank line and the two lines under.
TEST(TrialBalances, AHeadingStartsTheNextPageOnlyWhenItsLinesDoNotFit) {
    // Counts the printouts in which the heading moved to a later page. If none did, the checks in
    // the loop would never run, so the count is tested at the end.
    int moved = 0;
    for (int spacing = AlturaLinha; spacing <= 24; ++spacing)
        for (int accounts = 40; accounts <= 60; ++accounts) {
            const auto fillers = support::FillerAccounts(accounts, "2025-02-01", 7);
            const auto printout = Print("",
                                        {{"pImprimirGrafico", "0"},
                                         {"pPularLinha", "1"},
                                         {"pIncluiCodReduz", "0"},
                                         {"pIncluiClassif", "0"},
                                         {"pTamanhoBanda", std::to_string(spacing)}},
                                        fillers);
            // Pages are numbered from 1. The heading and its first account must share one, or the
            // title would stand alone at the foot of a page.
            const int pageOf = printout.Find("Ativo").page;
            ASSERT_EQ(printout.Find("Caixa").page, pageOf) << spacing << ", " << accounts;
            if (pageOf == 1) continue;
            ++moved;
            // The list of pages starts at 0, so page n is at n - 1, and the page before it at n -
            // 2. On page 1 there is none before, which is why that case has already been passed
            // over.
            const auto& page = printout.pages.at(pageOf - 1);
            const auto heading = support::BandShowing(page, "Ativo"), first = support::BandShowing(page, "Caixa");
            ASSERT_TRUE(heading && first);
            // Measures from the top of "Ativo" to the foot of "Caixa", which takes in "Disponível"
            // and the blank line between the titles. The move was right only if the page before
            // had strictly less room than this; with exactly as much, the lines would have fitted.
            const int needed = page.bands[*first].top + page.bands[*first].height - page.bands[*heading].top;
            EXPECT_LT(support::RoomLeft(printout.pages.at(pageOf - 2)), needed)
                << "spacing " << spacing << ", " << accounts << " accounts: the page before had room";
        }
    EXPECT_GT(moved, 0);
}

// The percent base, the open totals and the branch headings all carry over from one line to the
// next. This choice of variant and parameters uses the three together, so anything left from
// company 1 would change a line of company 3.
TEST(TrialBalances, ACompanyPrintsAfterAnotherAsItDoesAlone) {
    const auto lines = [](const char* companies) {
        const ParamValues params{{"pCodigoEmpresa", companies}, {"pTotalEmBaixo", "1"}, {"pRelacionarFiliais", "3"}};
        return support::Print(support::Sample(), "rlTrialBalances-percent", params).Texts({kLine});
    };
    auto expected = lines("1");
    for (const auto& line : lines("3")) expected.push_back(line);
    EXPECT_EQ(lines("1;3"), expected);
}

// Entry 2 keeps only its debit of 300 and entry 3 only its credit of 200, which leaves 100 on the
// debit side. The load of 99.99 on the credit side reduces that to 0.01D. The second load is in
// currency 1 and must not count: with its 20 the difference would be 19.99 on the other side.
TEST(TrialBalances, WarnsWhenOneSidedEntriesAndLoadsDoNotBalance) {
    const auto printout = Print("", {}, R"(
        update LCTOCTB set CONTACTBCRED = null where CHAVELCTOCTB = 2;
        update LCTOCTB set CONTACTBDEB = null where CHAVELCTOCTB = 3;
        insert into IMPLSALDOCTB values (1, 1, 7, 0, '2023-12-31', 99.99, -1), (1, 1, 7, 1, '2023-12-31', 20, -1))");
    EXPECT_THAT(printout.Messages(),
                ElementsAre("Empresa: 0001 Alfa - Existe diferença entre os débitos e os créditos dos lançamentos: 0,01D."));
    EXPECT_THAT(printout.Lines({kLine}), testing::Not(IsEmpty()));
}

// Amounts can be held only by existing accounts that are not titles. In the first case 2 is a
// title and 99 does not exist. In the fourth, ten loads go to 21 to 30 and two entries to 44 and
// 45, twelve codes in all, of which ten are listed and "e mais 2" stands for the rest. The last
// applies the rule to cost centres: 2 is a valid one, 1 a title and 3 missing.
TEST(TrialBalances, WarnsOfAmountsThatNoBalanceHolds) {
    const std::pair<const char*, const char*> cases[] = {
        {"update LCTOCTB set CONTACTBDEB = 2, CONTACTBCRED = 99 where CHAVELCTOCTB = 3",
         "contas sintéticas ou inexistentes: 2, 99."},
        {"insert into IMPLSALDOCTB values (1, 1, 3, 0, '2023-12-31', 5, 1), (1, 1, 6, 0, '2023-12-31', 5, -1)", "inexistentes: 6."},
        {"insert into ZERAMENTOCTBMOEDA values (1, 1, 1, '2024-12-31', 8, 7, 5, null, null, 'ZZ')", "inexistentes: 8."},
        {"update LCTOCTB set CONTACTBDEB = 40 + CHAVELCTOCTB where CHAVELCTOCTB > 3; "
         "insert into IMPLSALDOCTB select 1, 1, 20 + CONTACTB, 1, '2023-12-31', 5, 1 from PLANOESPEC",
         ": 21, 22, 23, 24, 25, 26, 27, 28, 29, 30 e mais 2."},
        {"insert into CENTROCUSTO values (1, 1, '1', 'Lojas', 1), (1, 2, '1.1', 'Centro', 2); "
         "insert into LCTOGER select 1, 2, -1, CONTACTB, 9, '2025-01-01', 100, 0 from PLANOESPEC where CONTACTB <= 3",
         "centros de custo sintéticos ou inexistentes: 1, 3."},
    };
    // A single matcher in ElementsAre also means that no other message may appear, so the loads of
    // the second case are equal on both sides.
    for (const auto& [change, warning] : cases)
        EXPECT_THAT(Print("", {}, change).Messages(), ElementsAre(testing::EndsWith(warning))) << change;
}

}  // namespace
