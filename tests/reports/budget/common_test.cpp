// What holds for all four comparisons of budget and actual.
#include <regex>

#include "host/accounting.h"
#include "tests/reports/budget/budget_books.h"

namespace budget {
namespace {

// Prints the four comparisons of budget and actual from the hand-sized books, and twice from the
// larger sample, and checks the printed text. Most tests run one expectation over kComparisons, so
// that a change to one report that parts it from the others fails here; where they do differ, the
// expectation is chosen by the report's name. A test passes its parameters to Print, along with
// SQL that alters the books if it needs any, and reads the printout by lines or as an Outline.
// kOriginal restricts a run to budget type 1, which spares a test the second heading and its
// lines.
const ParamValues::value_type kOriginal{"pCodigoTipoOrcamento", "1"};

// The same choice of currency goes by two parameter names, so a test that loops over the reports
// has to ask for the right one here.
std::string CurrencyParam(const std::string& report) {
    return report == kCompare || report == kCompareMgmt ? "pMoeda" : "pCodigoMoeda";
}

TEST(Comparisons, SetEachAccountsBudgetAgainstItsActual) {
    for (const auto& report : kComparisons) {
        const auto printout = Print(report, {kOriginal, {"pIncluiClassif", "1"}});
        // The cells after the name are budget, actual, actual less budget, and actual as a
        // percentage of budget; "S" in front marks a title. Receitas adds up 500 + 500 + 80 =
        // 1.080 against 900 + 100 = 1.000, hence (80,00) and 92,59. Prêmios has an actual but no
        // budget to divide by, and shows 100,00.
        EXPECT_THAT(printout.Texts({kLine}),
                    ElementsAre("S|3   Receitas|1.080,00|1.000,00|(80,00)|92,59", "S|3.1   Vendas|1.080,00|1.000,00|(80,00)|92,59",
                                "3.1.01   Balcão|1.000,00|900,00|(100,00)|90,00", "3.1.02   Site|80,00|100,00|20,00|125,00",
                                "S|4   Despesas|540,00|480,00|(60,00)|88,89", "4.1   Luz|40,00|50,00|10,00|125,00",
                                "S|4.2   Pessoal|500,00|430,00|(70,00)|86,00", "4.2   Salários|500,00|400,00|(100,00)|80,00",
                                "4.2   Prêmios|0,00|30,00|30,00|100,00"))
            << report;
        EXPECT_TRUE(printout.Has("T|Classificação|Orçado")) << report;
        EXPECT_THAT(printout.Find("Alfa").Text(), HasSubstr(" 01/2025")) << report;
    }
}

TEST(Comparisons, ADeductionShowsHowMuchOfItsNegativeBudgetWasReached) {
    // Swapping the two sides of entry 5 turns the 400 of Salários negative, to match its budget of
    // -500. The difference is then -400 + 500 = 100, and the percentage 400 / 500 = 80.
    const std::string deduction = R"(
        update ORCAMENTOCTB set VALORORCADO = -500 where CONTACTB = 43;
        update LCTOCTB set CONTACTBDEB = 11, CONTACTBCRED = 43 where CHAVELCTOCTB = 5;)";
    for (const auto& report : kComparisons) {
        // Without the accounts of no budget the line of Prêmios goes, but its 30 can still count
        // in Pessoal: -400 + 30 = -370 against -500 gives 74,00, while -400 alone gives 80,00.
        const auto printout = Print(report, {kOriginal, {"pListaCtaOrcZero", "0"}}, deduction);
        EXPECT_EQ(printout.Find("Salários").Text(), "Salários|(500,00)|(400,00)|100,00|80,00") << report;
        // Only the comparison by period takes the 30 of Prêmios out of the title, and works its percentage out again.
        EXPECT_EQ(printout.Find("Pessoal").cells.back(), report == kPeriod ? "80,00" : "74,00") << report;
    }
}

TEST(Comparisons, PassTheirSelectionsOn) {
    for (const auto& report : kComparisons)
        EXPECT_EQ(Outline(Print(report, {kOriginal, {"pCodigoEstab", "2"}, {"pClassifConta", "3"}})),
                  "[0001 Original] Receitas=300 Vendas=300 Balcão=300")
            << report;

    // Only Luz gets a name in language 1, so the title above it shows that an account without a
    // translation keeps its own name. Luz is also the one account of centre 2, which leaves
    // Despesas with 50 instead of 480.
    const std::string english = "insert into PLANOESPECIDIOMA values (1, 41, 1, 'Power');";
    for (const auto& [report, centres] : {std::pair{kCompareMgmt, "pClassifCentro"}, {kPeriodMgmt, "pClassifCentroCusto"}})
        EXPECT_EQ(Outline(Print(report, {kOriginal, {centres, "2"}, {"pCodigoIdioma", "1"}}, english)),
                  "[0001 Original] Despesas=50 Power=50");

    // The budget stays that of January, 500 + 500 for the two branches, while the actual comes
    // from February, when Balcão sold 200: a difference of -800 and 20 percent. The caption has to
    // name both months, since they are no longer the same.
    for (const auto& report : {kCompare, kCompareMgmt}) {
        const auto printout = Print(report, {{"pPeriodoRealizado", "01/02/2025"}});
        EXPECT_EQ(printout.Find("Balcão").Text(), "Balcão|1.000,00|200,00|(800,00)|20,00");
        EXPECT_TRUE(printout.Has("Orçado: 01/2025      Realizado: 02/2025"));
    }
}

TEST(Comparisons, ListBranchesInThreeWays) {
    // Mode 1 prints branch lines alone. Mode 2 puts a line of the whole account, in capitals,
    // above its branches, even above a single one as with Site. Mode 3 does so only for an account
    // with several branches, so Balcão gets its 600 + 300 = 900 and Site does not.
    const std::pair<const char*, const char*> modes[] = {
        {"1", "Balcão Matriz=600 Balcão Loja=300 Site Matriz=100"},
        {"2", "BALCÃO=900 Balcão Matriz=600 Balcão Loja=300 SITE=100 Site Matriz=100"},
        {"3", "BALCÃO=900 Balcão Matriz=600 Balcão Loja=300 Site Matriz=100"}};
    // The markers of blank lines are taken out first, so that the expectation rests on the order
    // of lines and their amounts and not on the spacing of a particular report.
    for (const auto& report : kComparisons)
        for (const auto& [mode, accounts] : modes)
            EXPECT_EQ(
                StringReplace(Outline(Print(report, {kOriginal, {"pClassifConta", "3"}, {"pRelacionarFiliais", mode}})), "_ ", ""),
                std::string{"[0001 Original] Receitas=1.000 Vendas=1.000 "} + accounts)
                << report << " " << mode;
}

// With all result accounts listed, a total is the sum of the accounts between its title and itself.
TEST(Comparisons, EachTotalOfTheSamplePrintsOnceAndEqualsItsLines) {
    for (const auto& report : kComparisons) {
        for (const char* mode : {"0", "1", "2", "3"}) {
            SCOPED_TRACE(report + " " + mode);
            // A stack of the groups still open, the innermost last, with the budget and actual
            // summed so far. Site's 80 and 100, for example, go into both Receitas and Vendas; the
            // total of Vendas is then compared with the top and removed, which leaves Receitas on
            // top for its own total.
            std::vector<std::pair<double, double>> open;
            int totals = 0;
            // Accounts without a budget must be listed, because one that is left out can still
            // count in its title's total, and the sum of the printed lines would then fall short.
            const ParamValues params{
                {"pTotalEmBaixo", "1"}, {"pRelacionarFiliais", mode}, {"pListaCtaOrcZero", "1"}, {"pClassifConta", "3;4"}};
            for (const auto& line : support::Print(support::Sample(), report, params).Lines({kLine})) {
                // In modes 2 and 3 the heading of an account listed by branches opens a group just
                // as a title does, and the account's own total closes it.
                if (line.cells[0] == "S") {
                    open.emplace_back();
                    continue;
                }
                const double budget = support::Amount(line.cells.at(1)), actual = support::Amount(line.cells.at(2));
                EXPECT_NEAR(support::Amount(line.cells.at(3)), actual - budget, 0.001) << line.Text();
                if (line.cells[0].starts_with('*')) {
                    // A total without an open title would have nothing to be compared with, and
                    // back() on an empty vector is undefined, so the test has to stop here rather
                    // than carry on.
                    ASSERT_FALSE(open.empty()) << line.Text();
                    EXPECT_NEAR(budget, open.back().first, 0.001) << line.Text();
                    EXPECT_NEAR(actual, open.back().second, 0.001) << line.Text();
                    // The total itself is not added to the groups around it: its accounts already
                    // went into them one by one, and would count twice.
                    open.pop_back();
                    ++totals;
                } else {
                    for (auto& sum : open) sum = {sum.first + budget, sum.second + actual};
                }
            }
            // A title whose total never printed would still be on the stack. The count of totals
            // then makes sure that the checks above had something to work on.
            EXPECT_THAT(open, IsEmpty());
            EXPECT_GT(totals, 10);
        }
    }
}

/// The account numbered so among those that a test adds one at a time, with a budget of 1 in type 1 at Matriz.
std::string AnotherAccount(int count, const std::string& classif, const std::string& name) {
    // Codes start at 101, clear of the two-digit accounts of the books. The accounts share one
    // classification and differ by code alone, so count must not repeat within a test.
    const auto code = std::to_string(100 + count);
    return "insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) values (1, " + code +
           ", '" + classif + "', '" + name + "', 2, 1); insert into ORCAMENTOCTB (CODIGOEMPRESA, CODIGOTIPOORCAM, CODIGOESTAB, " +
           "CONTACTB, DATAORCAMENTO, VALORORCADO) values (1, 1, 1, " + code + ", '2025-01-01', 1);";
}

TEST(Comparisons, ANewPageRepeatsTheHeadingOfItsType) {
    // Breaking by group puts Despesas on a page of its own, still under type 1, and so its heading
    // is marked as a continuation; type 2 starts afresh and has no such mark. Receitas shows 100
    // and not 1.000 because a title adds up only the selected accounts.
    for (const auto& report : kComparisons)
        EXPECT_EQ(Outline(Print(report, {{"pClassifConta", "3.1.02;4.1"}, {"pListaCtaOrcZero", "0"}, {"pQuebraGrupo", "1"}})),
                  "[0001 Original] Receitas=100 Vendas=100 Site=100 / [0001 Original|Continuação...] _ Despesas=50 Luz=50 "
                  "/ [0002 Revisado] Despesas=50 Luz=50")
            << report;
}

// Type 1 grows by a line at a time, so that its totals and the heading of type 2 each come to the foot of the page: a heading keeps
// its first line, and the totals take the last account along, with the blank lines between them when lines are spaced; under
// Despesas one total closes, under Vendas two at once, that of Receitas too.
TEST(Comparisons, APageBreakNeverPartsAHeadingFromItsLinesNorTheTotalsFromTheLastOne) {
    // The account to multiply, the selection that is printed, and the title that type 2 opens
    // with. Type 2 has no budget under Receitas, but opens with it in the second case because
    // accounts without a budget are listed.
    struct Growth {
        std::string classif, name, selected, secondType;
    };
    const Growth growths[] = {{"4.1", "Água", "4.1", "Despesas"}, {"3.1.03", "Outras", "3;4.1", "Receitas"}};
    for (const auto& report : kComparisons) {
        for (const auto& [classif, name, selected, secondType] : growths) {
            for (const char* spaced : {"0", "1"}) {
                for (const char* branches : {"0", "2"}) {
                    SCOPED_TRACE(report + " under " + classif + ", pPularLinha=" + spaced + ", pRelacionarFiliais=" + branches);
                    std::string accounts, outlines;
                    for (int count = 1; count <= 60; ++count) {
                        // The SQL has to grow before the skip below, so that the first printout,
                        // at 30, already holds thirty added accounts. Going on to 60 one at a time
                        // moves the lines that follow through the successive positions on the
                        // page.
                        accounts += AnotherAccount(count, classif, name);
                        if (count < 30) continue;
                        // Type 2 must not start a page of its own here, or its heading would never
                        // come near the foot of one.
                        outlines += Outline(Print(report,
                                                  {{"pClassifConta", selected},
                                                   {"pTotalEmBaixo", "1"},
                                                   {"pQuebraTipoOrcamento", "0"},
                                                   {"pPularLinha", spaced},
                                                   {"pRelacionarFiliais", branches}},
                                                  accounts));
                    }
                    const auto printed = StringReplace(outlines, "_ ", "");
                    // These two show that breaks did fall within type 1 and right before type 2.
                    // Without them the pattern below could pass on printouts that never put the
                    // rule to the test.
                    EXPECT_THAT(printed, HasSubstr("/ [0001 Original|Continuação...] "));
                    EXPECT_THAT(printed, HasSubstr("/ [0002 Revisado] " + secondType));
                    // No page ends with a heading, opens without one, or opens with a total.
                    EXPECT_THAT(printed, testing::Not(testing::ContainsRegex(R"(\] /|/ [^[]|\] \*)")));
                }
            }
        }
    }
}

// Accounts under 3.0 grow by one at a time, so that each title, and the heading of an account listed by branches, comes to the
// foot of the page.
TEST(Comparisons, AHeadingKeepsItsFirstLineOnItsPage) {
    // Matches a title or an account's heading that is the last thing before a page break, with or
    // without an amount. The capitals of BALCÃO matter: the branch lines, written "Balcão Matriz",
    // may well end a page.
    const std::regex alone{R"((Receitas|Vendas|BALCÃO|Despesas|Pessoal)(=[^ ]*)? /)"};
    for (const auto& report : kComparisons) {
        for (const auto& params : {ParamValues{}, ParamValues{{"pRelacionarFiliais", "3"}}}) {
            SCOPED_TRACE(report + (params.empty() ? "" : " by branch"));
            std::string accounts;
            for (int count = 1; count <= 60; ++count) {
                // 3.0.01 sorts ahead of 3.1, so the added lines push Vendas and all that follows
                // down the page.
                accounts += AnotherAccount(count, "3.0.01", "Outras");
                if (count < 30) continue;
                const auto outline = Outline(Print(report, Over({{"pQuebraTipoOrcamento", "0"}}, params), accounts));
                EXPECT_FALSE(std::regex_search(outline, alone)) << count << " accounts: " << outline;
            }
        }
    }
}

TEST(Comparisons, ATotalClosesBeforeADeeperTitleOfAnotherGroup) {
    // The budgets under the title 3.2 cancel out, which hides it.
    const std::string hiddenTitle = R"(
        insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) values
            (1, 35, '3.2', 'Outras', 1, 1), (1, 36, '3.2.1', 'Ganhos', 1, 1), (1, 37, '3.2.1.1', 'Juros', 2, 1),
            (1, 38, '3.2.2', 'Perdas', 2, 1);
        insert into ORCAMENTOCTB (CODIGOEMPRESA, CODIGOTIPOORCAM, CODIGOESTAB, CONTACTB, DATAORCAMENTO, VALORORCADO) values
            (1, 1, 1, 37, '2025-01-01', 10), (1, 1, 1, 38, '2025-01-01', -10);)";
    for (const auto& report : kComparisons)
        EXPECT_THAT(Outline(Print(report, {{"pListaCtaOrcZero", "0"}, {"pTotalEmBaixo", "1"}}, hiddenTitle)),
                    HasSubstr(" Vendas=1.000 Ganhos Juros=0 "))
            << report;
}

TEST(Comparisons, WarnOfAnEntryFilter) {
    const standin::Settings filtered{.entryFilter = TFiltroLctoCtb{{{2025, 1, 1}, {2025, 1, 31}}, "AI"}};
    for (const auto& report : kComparisons)
        EXPECT_THAT(support::Print(*Books(), report, January(report), filtered).Messages(),
                    ElementsAre(nCtbSRelatorioFiltrosAtivos));
}

TEST(Comparisons, ATypeThatIsNotRegisteredDoesNotTakeAnothersName) {
    // The budgets of type 2 are still there, so its page prints, with the bare code where a name
    // left over from type 1 could slip in.
    for (const auto& report : kComparisons)
        EXPECT_THAT(Outline(Print(report, {}, "delete from TIPOORCAMENTO where CODIGOTIPOORCAM = 2;")), HasSubstr("/ [0002] "));
}

// Also under the type that the company before ended with: a company's first page continues nothing.
TEST(Comparisons, EachCompanyShowsItsOwnTypeName) {
    // Both companies have a type 1, under different names, so a heading kept by code alone would
    // show "Original" again or call the page a continuation. Page numbers start over with the
    // second company except in the comparison by period, which goes on to 2.
    const struct {
        std::string report, heading;
        int secondPage;
    } cases[] = {{kCompare, "[0001 Anual]", 1},
                 {kCompareMgmt, "[0001 Anual]", 1},
                 {kPeriodMgmt, "[0001 Anual] _", 1},
                 {kPeriod, "[0001 Anual] _", 2}};
    for (const auto& [report, heading, secondPage] : cases) {
        const auto printout = Print(report, {kOriginal, {"pCodigoEmpresa", "1;2"}, {"pClassifConta", "4.1"}});
        EXPECT_EQ(Outline(printout), "[0001 Original] Despesas=50 Luz=50 / " + heading + " Despesas=0 Luz=0") << report;
        EXPECT_EQ(printout.Find("0002 Beta").page, 2) << report;
        EXPECT_EQ(printout.pages.at(1).number, secondPage) << report;
        // Type 2 belongs to company 1 alone, and a selection that finds nothing gives no page at
        // all, not an empty one.
        EXPECT_THAT(Print(report, {{"pCodigoEmpresa", "2"}, {"pCodigoTipoOrcamento", "2"}}).pages, IsEmpty()) << report;
    }
}

TEST(Comparisons, ShowTheQuotationThatTheyConvertAt) {
    const std::string currencies = R"(
        insert into MOEDA (CODIGOMOEDA, NOMEMOEDA, TIPOCOTACAO) values (1, 'Dólar', 1), (2, 'Euro', 2), (3, 'Iene', 1), (4, 'Peso', 1);
        insert into COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) values (1, '2025-01-14', 9), (1, '2025-01-15', 5),
            (2, '2025-01-01', 2), (2, '2025-01-15', 9), (3, '2025-01-01', 9), (3, '2025-01-10', 4), (4, '2025-01-16', 9);)";
    // With TIPOCOTACAO 1 the latest quotation up to 15 January counts: 5 for the Dólar, so Site's
    // 80 and 100 become 16 and 20. With 2, as for the Euro, it is that of the first of the month,
    // even though a later one exists. The Iene's latest is five days old, which still converts but
    // brings a warning.
    const struct {
        std::string currency, caption, site;
        bool stale;
    } cases[] = {{"1", "Cotação em Dólar - Data: 15/01/2025 - Valor: 5,00", "16,00|20,00", false},
                 {"2", "Cotação em Euro - Data: 01/01/2025 - Valor: 2,00", "40,00|50,00", false},
                 {"3", "Cotação em Iene - Data: 10/01/2025 - Valor: 4,00", "20,00|25,00", true}};
    for (const auto& report : kComparisons) {
        for (const auto& [currency, caption, site, stale] : cases) {
            SCOPED_TRACE(report + " " + currency);
            const auto printout = Print(report, {{"pConverteMoeda", "1"}, {CurrencyParam(report), currency}}, currencies);
            EXPECT_TRUE(printout.Has("Site|" + site));
            EXPECT_TRUE(printout.Has(caption));
            // The flag serves as the length of the list: one message if the quotation is stale,
            // none otherwise.
            EXPECT_EQ(printout.Messages(), Texts(stale, std::string{"Empresa: 0001 Alfa"} + nCtbSDPGerSaldoIndCotDesatualizada));
        }
        // The Peso has no quotation up to the budget's date: the company is left out rather than printed in reais.
        const auto peso = Print(report, {{"pConverteMoeda", "1"}, {CurrencyParam(report), "4"}}, currencies);
        EXPECT_THAT(peso.pages, IsEmpty()) << report;
        EXPECT_THAT(peso.Messages(),
                    ElementsAre(testing::StartsWith("Empresa: 0001 Alfa - A moeda 4 Peso não tem cotação em ou antes de ")))
            << report;
        // Naming a currency does not convert by itself; the amounts stay as they are and no
        // quotation is shown.
        const auto unconverted = Print(report, {{CurrencyParam(report), "1"}}, currencies);
        EXPECT_TRUE(unconverted.Has("Site|80,00|100,00") && !unconverted.Has("Cotação")) << report;
        // With all the decimals that convert: the sample's euro is 5.9193 in January 2025, where the accounting period's budget
        // starts, and 6.3432 in December, the month of the others.
        const auto sample = support::Print(support::Sample(), report, {{"pConverteMoeda", "1"}, {CurrencyParam(report), "2"}});
        EXPECT_TRUE(sample.Has(report == kPeriod ? "Cotação em Euro - Data: 01/01/2025 - Valor: 5,9193"
                                                 : "Cotação em Euro - Data: 01/12/2025 - Valor: 6,3432"))
            << report;
    }
}

TEST(Comparisons, TheFormAsksForACurrencyOnlyToConvert) {
    for (const auto& report : kComparisons) {
        // The matcher needs something to call, so this returns the printing as a function instead
        // of doing it. An empty currency is refused both times, for opposite reasons: as missing
        // when converting, as out of place when not.
        const auto refusal = [&](const char* converts) {
            return [=] { Print(report, {{"pConverteMoeda", converts}, {CurrencyParam(report), ""}}); };
        };
        EXPECT_THAT(refusal("1"), testing::ThrowsMessage<standin::UsageError>(testing::HasSubstr("needs a value"))) << report;
        EXPECT_THAT(refusal("0"), testing::ThrowsMessage<standin::UsageError>(
                                      testing::HasSubstr(CurrencyParam(report) + " does not apply with pConverteMoeda = 0.")))
            << report;
    }
}

TEST(Comparisons, EachReadsAnEmptyFlagInItsOwnWay) {
    // The flag arrives as empty text, neither "0" nor "1". The managerial comparison then prints
    // totals and still lists accounts, the one by period prints no totals, and other flags fail to
    // convert. One reading shared by the reports would change some of these results.
    const auto without = [](const std::string& report, const char* flag) {
        return support::PrintUnchecked(*Books(), report, January(report, {{flag, ""}}));
    };
    EXPECT_TRUE(without(kCompareMgmt, "pTotalEmBaixo").Has("Total"));
    EXPECT_TRUE(without(kCompareMgmt, "pImpSintetica").Has("Luz"));
    EXPECT_FALSE(without(kPeriod, "pTotalEmBaixo").Has("Total"));
    EXPECT_NO_THROW(without(kCompare, "pImpressaoIndividual"));
    EXPECT_THROW(without(kCompare, "pQuebraGrupo"), EConversao);
    EXPECT_THROW(without(kPeriodMgmt, "pImpressaoIndividual"), EConversao);
    EXPECT_THROW(without(kPeriodMgmt, "pRelacionarFiliais"), EConversao);
    EXPECT_THROW(without(kPeriod, "pIncluiClassif"), EConversao);
}

TEST(Comparisons, EachTakesACancelInItsOwnWay) {
    const std::pair<std::string, const char*> cases[] = {{kCompareMgmt, "Despesas Luz=50 _ * Total de Despesas=50"},
                                                         {kCompare, "Despesas Luz=50"},
                                                         {kPeriodMgmt, "Despesas Luz=50"},
                                                         {kPeriod, "Despesas *** Total Despesas=50"}};
    for (const auto& [report, lines] : cases) {
        // The callback asks for the cancel at step 2, by which time Despesas and Luz are both
        // printed. The reports differ in what follows: two stop there, and two still close the
        // group with its total.
        const standin::Request request{.report = report,
                                       .params = January(report, {kOriginal, {"pClassifConta", "4.1"}, {"pTotalEmBaixo", "1"}}),
                                       .progress = [](int current, int) { return current == 2; }};
        EXPECT_EQ(Outline(support::Print(*Books(), request)), std::string{"[0001 Original] "} + lines) << report;
    }
}

}  // namespace
}  // namespace budget
