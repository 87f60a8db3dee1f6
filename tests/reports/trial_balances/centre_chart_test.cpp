// The trial balance of the chart per cost centre.
#include "tests/reports/trial_balances/small_books.h"

namespace trial_balances {
namespace {

constexpr char kReport[] = "rlTrialCostCenterChartMgmt";
constexpr int kLine = 8, kBlank = 9, kHeading = 10, kTerm = 12, kClosingRule = 18, kFiller = 19;

Printout Print(const ParamValues& params = {}, const std::string& changes = {}) {
    // Columns, graphic mode and page breaks are switched off so that the lines hold little but
    // names and amounts; a test's own parameters override these.
    const ParamValues plain{
        {"pIncluiCodReduz", "0"}, {"pIncluiClassif", "0"}, {"pImprimirModoGrafico", "0"}, {"pQuebraCentro", "0"}};
    return PrintQuarter(kReport, Over(plain, params), changes);
}

/// The accounts of centre 3, Comercial, with their closing balances.
Texts Commercial(const ParamValues& params, const std::string& changes = {}) {
    // Here the fixed values come second and win, so a caller cannot choose another centre or bring
    // back the centre's total line.
    auto printout = Print(Over(params, {{"pCodigoCentroCusto", "3"}, {"pTotalizarCentroCusto", "0"}}), changes);
    Texts lines;
    // The export holds plain numbers, so a test compares 3500,5 and not the printed form. The
    // first column is the centre, and its two characters are cut from each row kept.
    for (const auto& row : printout.Exported({"CENTROCUSTO", "DESCRCONTA", "SALDOATUAL"}))
        if (row.starts_with("3|")) lines.push_back(row.substr(2));
    return lines;
}

// A centre contains those below it: Empresa's debits are 900,00 + 200,00 = 1.100,00. Its total is
// debits less credits, 1.100,00 - 3.500,50, negative and so in brackets, while RECEITAS shows its
// credit balance without them.
TEST(CentreChart, TotalsTheTitlesOfEachCentre) {
    auto printout = Print();
    EXPECT_THAT(
        printout.Texts({kLine}),
        ElementsAre(
            "Centro de Custo: 0000000001 - 1   Empresa|0,00|1.100,00|3.500,50|(2.400,50)", "RECEITAS|0,00|0,00|3.500,50|3.500,50",
            "Vendas|0,00|0,00|3.500,50|3.500,50", "DESPESAS|0,00|1.100,00|0,00|1.100,00", "Aluguéis|0,00|1.000,00|0,00|1.000,00",
            "Depreciação|0,00|100,00|0,00|100,00", "Centro de Custo: 0000000002 - 1.1   Administração|0,00|900,00|0,00|900,00",
            "DESPESAS|0,00|900,00|0,00|900,00", "Aluguéis|0,00|800,00|0,00|800,00", "Depreciação|0,00|100,00|0,00|100,00",
            "Centro de Custo: 0000000003 - 1.2   Comercial|0,00|200,00|3.500,50|(3.300,50)", "RECEITAS|0,00|0,00|3.500,50|3.500,50",
            "Vendas|0,00|0,00|3.500,50|3.500,50", "DESPESAS|0,00|200,00|0,00|200,00", "Aluguéis|0,00|200,00|0,00|200,00"));
    const auto rows = printout.Exported({"CENTROCUSTO", "CONTACTB", "CLASSIFCONTA", "DESCRCONTA", "DEBITO", "SALDOATUAL"});
    // The rows are read by index below, so a wrong count has to stop the test here.
    ASSERT_EQ(rows.size(), 15u);
    // Empresa takes rows 0 to 5 and Administração 6 to 9, so row 10 is Comercial's total. It is
    // exported as account 0 with TOTAL for a classification, and its sign is a minus instead of
    // brackets.
    EXPECT_EQ(rows[10], "3|0|TOTAL||200|-3300,5");
    EXPECT_EQ(rows[14], "3|41|4.1|Aluguéis|200|200");
}

TEST(CentreChart, LaysOutItsLines) {
    const auto printout = Print({{"pCodigoCentroCusto", "2"},
                                 {"pIncluiCodReduz", "1"},
                                 {"pIncluiClassif", "1"},
                                 {"pListar", "2"},
                                 {"pDataInicial", "01/03/2024"},
                                 {"pTotalizarCentroCusto", "0"}});
    // pListar 2 replaces the debit and credit columns with a single movement.
    EXPECT_EQ(printout.Find("Saldo Atual").Text(), "Centro de Custo / Conta|Saldo Anterior|Movimento|Saldo Atual");
    // The period starts in March, so the 600,00 from before it is the previous balance, and 600,00
    // + 200,00 = 800,00. The raw cells keep the padding that lines up codes and names.
    EXPECT_THAT(printout.Find("Aluguéis").raw, ElementsAre("        41  4.1     Aluguéis", "600,00", "200,00", "800,00"));
    // Without totals, the centre's name moves from an account line to a heading band.
    EXPECT_EQ(printout.Find("Administração").band, kHeading);
    // Graphic mode sets a blank after the opening bracket.
    EXPECT_EQ(Print({{"pImprimirModoGrafico", "1"}}).Find("Empresa|").cells.back(), "( 2.400,50)");
    // All converted at the quotation of the period's end.
    EXPECT_TRUE(Print({{"pCodigoMoeda", "1"}}).Has("Cotação em Dólares - Data: 31/03/2024 - Valor: 5,00"));
    // One after each of the three headings, and one before the second group of two centres.
    EXPECT_EQ(Print({{"pPularLinha", "1"}}).Lines({kBlank}).size(), 5u);
}

TEST(CentreChart, SpeaksTheLanguageAskedFor) {
    const std::string english = "insert into PLANOESPECIDIOMA values (1, 4, 1, 'EXPENSES'), (1, 41, 1, 'Rent');";
    const Texts lines =
        Print({{"pCodigoCentroCusto", "2"}, {"pCodigoIdioma", "1"}, {"pTotalizarCentroCusto", "0"}}, english).Texts({kLine});
    // A title and an account in English; what the chart has only in Portuguese stays so.
    EXPECT_THAT(lines, IsSupersetOf({"EXPENSES|0,00|900,00|0,00|900,00", "Rent|0,00|800,00|0,00|800,00",
                                     "Depreciação|0,00|100,00|0,00|100,00"}));
    // A translated name replaces the Portuguese one and does not print beside it.
    EXPECT_THAT(lines, Each(Not(AnyOf(HasSubstr("DESPESAS"), HasSubstr("Aluguéis")))));
}

TEST(CentreChart, ChoosesItsAccounts) {
    // The title takes the classification 4.1 that Aluguéis already has, so the two collide until
    // the next script moves Aluguéis below it.
    const std::string deeper = R"(
        insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO)
        values (1, 40, '4.1', 'Ocupação', 1, 1);)";
    const std::string under = deeper + "update PLANOESPEC set CLASSIFCONTA = '4.1.01' where CONTACTB = 41;";
    struct Case {
        ParamValues params;
        Texts lines;
        std::string changes;
    };
    // With pClassifContaExc, the 200 of Aluguéis also leaves the sum of DESPESAS, which prints as
    // 0 only because zero balances are asked for. A title with the same classification as an
    // analytic account does not print, and once Aluguéis is 4.1.01 the title shows its 200. An
    // empty PLESPECCENCUS restricts nothing, and an account whose title is missing from the chart
    // still prints.
    const Case cases[] = {
        {{{"pImpNivel", "1"}}, {"RECEITAS|3500,5", "DESPESAS|200"}},
        {{{"pImpSomenteAnalitica", "1"}}, {"Vendas|3500,5", "Aluguéis|200"}},
        {{{"pClassifConta", "4"}, {"pClassifContaExc", "4.1"}, {"pImpSaldoZero", "1"}}, {"DESPESAS|0", "Depreciação|0"}},
        {{{"pClassifConta", "4"}}, {"DESPESAS|200", "Ocupação|200", "Aluguéis|200"}, under},
        {{{"pClassifConta", "4"}}, {"DESPESAS|200", "Aluguéis|200"}, deeper},
        // A listed analytic account prints beside a listed title; the titles above either do not.
        {{},
         {"Vendas|3500,5", "Ocupação|200", "Aluguéis|200"},
         under + "delete from PLESPECCENCUS; insert into PLESPECCENCUS values (1, 31), (1, 40);"},
        {{}, {"RECEITAS|3500,5", "Vendas|3500,5", "DESPESAS|200", "Aluguéis|200"}, "delete from PLESPECCENCUS;"},
        {{},
         {"Vendas|3500,5", "DESPESAS|200", "Aluguéis|200"},
         "delete from PLESPECCENCUS; delete from PLANOESPEC where CONTACTB = 3;"},
    };
    for (const auto& [params, lines, changes] : cases)
        EXPECT_EQ(Commercial(params, changes), lines) << testing::PrintToString(params) << changes;
}

TEST(CentreChart, SignsTheCentreTotalByTheCentresNature) {
    // Comercial's 200,00 - 3.500,50 shows as it is unless NATURGRUPO1 is -1, which turns the sign;
    // a missing configuration counts as the default. In the last case 0.1 + 0.2 - 0.3 is not
    // exactly 0 in doubles, and the tiny remainder must not print as a negative zero.
    const std::pair<std::string, const char*> cases[] = {
        {"", "(3.300,50)"},
        {"update CFGCENTROCUSTO set NATURGRUPO1 = -1;", "3.300,50"},
        {"delete from CFGCENTROCUSTO;", "(3.300,50)"},
        {"update PLESPECCENCUS set CONTACTB = 31 where CONTACTB = 3;", "(3.300,50)"},  // RECEITAS is out of the printed chart
        {"update LCTOGER set VALORLCTOGER = case CHAVELCTOCTB when 4 then 0.1 when 5 then 0.2 else 0.3 end;", "0,00"},
    };
    for (const auto& [changes, amount] : cases) {
        const auto printout = Print({{"pListar", "2"}}, changes);
        // The blanks before the name pick the centre's own line. With a single movement column and
        // nothing before the period, movement and closing balance are equal.
        EXPECT_THAT(printout.Find("   Comercial").cells, ElementsAre(testing::_, "0,00", amount, amount)) << changes;
        EXPECT_THAT(printout.Messages(), IsEmpty());
    }

    // Centres 2 and 3 become 12.1 and 13.1, whose first groups, 12 and 13, the configuration does
    // not have. The balance keeps its default sign, and one message names both groups.
    const auto unknown =
        Print({}, "update CENTROCUSTO set CLASSIFCENTROCUSTO = '1' || CODIGOCENTROCUSTO || '.1' where TIPOCENTROCUSTO = 2;");
    EXPECT_EQ(unknown.Find("   Comercial").cells.back(), "(3.300,50)");
    EXPECT_THAT(unknown.Messages(), ElementsAre(testing::EndsWith("que não correspondem: 12,13")));
}

TEST(CentreChart, OrdersTheCentresAndBreaksPages) {
    // Administração leaves group 1, so order by code, by name and by classification each give a
    // different sequence.
    const std::string secondGroup = "update CENTROCUSTO set CLASSIFCENTROCUSTO = '2.1' where CODIGOCENTROCUSTO = 2;";
    // pOrdem 0 sorts by code, 2 by name, and the default by classification. pQuebraCentro 1 starts
    // a page for each centre and 2 only when the first group changes. pQuebraPlano also breaks
    // between RECEITAS and DESPESAS though neither title prints, so Empresa and Comercial take two
    // pages each and Administração, with expenses alone, takes one.
    const std::pair<ParamValues, Texts> cases[] = {
        {{{"pOrdem", "0"}}, {"1 Empresa", "1 Administração", "1 Comercial"}},
        {{{"pOrdem", "2"}, {"pQuebraCentro", "1"}}, {"1 Administração", "2 Comercial", "3 Empresa"}},
        {{{"pQuebraCentro", "2"}}, {"1 Empresa", "1 Comercial", "2 Administração"}},
        {{{"pQuebraPlano", "1"}, {"pImpSomenteAnalitica", "1"}},
         {"1 Empresa", "2 Empresa", "3 Comercial", "4 Comercial", "5 Administração"}},
    };
    for (const auto& [params, headings] : cases) {
        // Page breaks must not depend on whether the pages are framed.
        for (const char* graphic : {"0", "1"}) {
            const auto printout =
                Print(Over(params, {{"pTotalizarCentroCusto", "0"}, {"pImprimirModoGrafico", graphic}}), secondGroup);
            Texts found;
            for (const auto& line : printout.Lines({kHeading}))
                found.push_back(std::to_string(line.page) + line.Text().substr(line.Text().rfind(' ')));
            EXPECT_EQ(found, headings);
            // The last heading stands on the last page, so no empty page follows.
            EXPECT_EQ(printout.outcome.pages, printout.Lines({kHeading}).back().page);
        }
    }
}

TEST(CentreChart, ClosesACompanyThatPrintedALine) {
    const ParamValues closed{{"pImpReconhecimento", "Reconhecemos."}, {"pImprimirModoGrafico", "1"}};
    // The last account of the last centre is outside the selection.
    const auto printout = Print(Over(closed, {{"pClassifConta", "3"}}));
    EXPECT_THAT(printout.Texts({kTerm}), ElementsAre("Reconhecemos."));
    EXPECT_THAT(printout.Bands(1), testing::Contains(kFiller));
    // The rule closes the frame, so nothing may print below it.
    EXPECT_EQ(printout.Bands(1).back(), kClosingRule);

    // Nothing to print is said so, with no page.
    EXPECT_EQ(Print(Over(closed, {{"pClassifConta", "9"}})).outcome.pages, 0);
}

// Company 2 of the sample has no cost centres. The pages are framed by default.
TEST(CentreChart, ACompanyWithoutCentresHasNoPageAmongOthers) {
    for (const char* report : {kReport, "rlTrialCostCenterAccountMgmt", "rlTrialAccountCostCenterMgmt"}) {
        const auto print = [&](const char* companies) {
            return support::Print(support::Sample(), report, {{"pCodigoEmpresa", companies}});
        };
        const auto all = print("1;2;3");
        // An empty page for company 2 would not show its name in every case, so the page counts
        // are compared as well.
        EXPECT_EQ(all.outcome.pages, print("1;3").outcome.pages) << report;
        EXPECT_FALSE(all.Has("Anselmo Vieira Kuster")) << report;
    }
}

TEST(CentreChart, ACancelDropsTheCentreBeingRead) {
    // Each centre has three accounts.
    const auto printout =
        support::Print(*support::SmallBooks(),
                       {.report = kReport, .params = {{"pImpSaldoZero", "1"}}, .progress = [](int row, int) { return row > 4; }});
    EXPECT_TRUE(printout.Has("1   Empresa"));
    EXPECT_FALSE(printout.Has("Administração"));
}

TEST(CentreChart, ACompanyPrintsAfterAnotherAsItDoesAlone) { ExpectCompaniesApart(kReport, kLine, {}); }

}  // namespace
}  // namespace trial_balances
