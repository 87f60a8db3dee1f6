// The monthly and yearly follow-ups.
#include <numeric>

#include "tests/reports/follow_ups/first_quarter.h"

namespace follow_ups {
namespace {

// Both reports share the bands for lines, blank lines and signatures; only the column titles
// differ, 11 in the monthly and 10 in the yearly.
constexpr int kLine = 8, kBlank = 9, kMonthTitles = 11, kYearTitles = 10, kSignatures = 12;

Printout Monthly(const ParamValues& params = {}, const std::string& changes = {}) {
    return PrintQuarter("rlMonthlyTracking", params, changes);
}

// The years are given as full dates, of which only the year counts: 15/06/2023 to 01/01/2024 lists
// 2023 and 2024 whole. These defaults replace those of the first quarter, which have no meaning
// for this report.
Printout Yearly(const ParamValues& params = {}, const std::string& changes = {}) {
    return support::Print(*support::SmallBooks(changes), "rlYearlyTracking",
                          Over({{"pAnoInicial", "15/06/2023"}, {"pAnoFinal", "01/01/2024"}}, params));
}

/// The description of each line; a blank line is "".
Texts Outline(Printout (*print)(const ParamValues&, const std::string&), const ParamValues& params,
              const std::string& changes = {}) {
    // Takes the printing function as a parameter, so one expected outline can be held against both
    // reports.
    Texts outline;
    // The two switches come last in Over, so they are off whatever the test passes. Without the
    // code, a title's first cell is the mark S and its description the second; the comparison
    // gives index 1 for a title and 0 for an account or a total.
    for (const auto& line :
         print(Over(params, {{"pIncluiCodReduz", "0"}, {"pIncluiClassif", "0"}}), changes).Lines({kLine, kBlank}))
        outline.push_back(line.cells.empty() ? "" : line.cells[line.cells[0] == "S"]);
    return outline;
}

/// The last few amounts of each line, by account.
std::map<std::string, std::vector<double>> Amounts(const Printout& printout, int band, int count) {
    // The key is the first cell, so the lines must carry the account code there. The amounts are
    // counted from the end, so each line needs at least count cells after it; an account that went
    // on to a second line would break both assumptions.
    std::map<std::string, std::vector<double>> amounts;
    for (const auto& line : printout.Lines({band}))
        for (auto cell = line.cells.end() - count; cell != line.cells.end(); ++cell)
            amounts[line.cells[0]].push_back(Amount(*cell));
    return amounts;
}

// The four kinds view the same entries: Bancos opens with 9.000, a credit of 800 in January leaves
// 8.200, and a debit of 1.200 in March leaves 9.400. The movement is the debit less the credit, in
// parentheses when negative.
TEST(MonthlyTracking, ListsTheChosenValueMonthByMonth) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"1", "Saldo", "9.000,00|8.200,00|8.200,00|9.400,00"},
        {"2", "Débito", "0,00|0,00|0,00|1.200,00"},
        {"3", "Crédito", "0,00|800,00|0,00|0,00"},
        {"4", "Movimento", "0,00|(800,00)|0,00|1.200,00"},
    };
    for (const auto& [kind, caption, amounts] : cases) {
        // The period starts in the middle of December, yet the month is listed whole, under
        // 12/2023.
        const auto printout = Monthly({{"pListar", kind}, {"pDataInicial", "15/12/2023"}});
        EXPECT_EQ(printout.Find("Bancos").Text(), std::string{"12|1.1.02   Bancos|"} + amounts);
        EXPECT_TRUE(printout.Has(std::string{"Mensal - "} + caption));
        EXPECT_THAT(printout.Texts({kMonthTitles}), ElementsAre("Conta|S|Classificação|12/2023|01/2024|02/2024|03/2024"));
    }
    // Start and end lie in the same month and are one day the wrong way round, so the refusal must
    // compare the dates and not just their months.
    EXPECT_THROW(Monthly({{"pDataInicial", "31/03/2024"}, {"pDataFinal", "30/03/2024"}}), standin::UsageError);
}

TEST(MonthlyTracking, FurtherMonthsTakeAnotherLineAndTheLastHasTheTotal) {
    // August to March makes eight months. Six fill the first line, and the remaining two share the
    // second with the total and the percentage. The rents are 800 + 200, or 1.000 of the 1.100 of
    // their title, which gives 90,91%.
    const auto printout = Monthly({{"pListar", "4"},
                                   {"pDataInicial", "01/08/2023"},
                                   {"pContaCtb", "4;41"},
                                   {"pIncluirTotais", "1"},
                                   {"pIncluirPercent", "1"}});
    EXPECT_THAT(printout.Texts({kMonthTitles, kLine}),
                ElementsAre("Conta|S|Classificação|08/2023|09/2023|10/2023|11/2023|12/2023|01/2024|Total|Perc.",
                            "02/2024|03/2024|Total|Perc.", "4|S|4   DESPESAS|0,00|0,00|0,00|0,00|0,00|800,00",
                            "0,00|300,00|1.100,00|100,00%", "41|4.1   Aluguéis|0,00|0,00|0,00|0,00|0,00|800,00",
                            "0,00|200,00|1.000,00|90,91%"));
}

// Bancos ends January and February with 8.200 and March with 9.400, where the assets end with 20.400,50. Balances do not add up,
// but their average is still that of the months: 8.600.
TEST(MonthlyTracking, ATotalOfBalancesIsTheLastOneAndTheirAverageStaysTheAverage) {
    // Against the average of 8.600, a balance of 8.200 is 400 below, or 4,65%, and 9.400 is 800
    // above, or 9,30%. The columns end with the average, the last balance as total, and its share
    // of the assets: 9.400 of 20.400,50 is 46,08%.
    const auto printout =
        Monthly({{"pIncluirTotais", "1"}, {"pIncluirPercent", "1"}, {"pGerarPercentualVariacao", "1"}, {"pContaCtb", "1;12"}});
    EXPECT_EQ(printout.Find("Bancos").Text(),
              "12|1.1.02   Bancos|8.200,00|(4,65)|8.200,00|(4,65)|9.400,00|9,30|8.600,00|9.400,00|46,08%");
}

TEST(MonthlyTracking, APercentageIsOfTheGroupsTitle) {
    // Reads the last cell of the line, which is where the percentage stands when it is asked for.
    const auto percent = [](const ParamValues& params, const char* account) {
        return Monthly(Over({{"pListar", "4"}, {"pIncluirPercent", "1"}}, params)).Find(account).cells.back();
    };
    EXPECT_EQ(percent({}, "Aluguéis"), "66,67%");  // without a total, of March alone: 200 of 300
    // Title 4 is not among the chosen accounts, so 4.2 has nothing listed over it and is its own
    // whole.
    EXPECT_EQ(percent({{"pContaCtb", "41;42"}}, "4.2"), "100,00%");
    EXPECT_EQ(percent({}, "Fornecedores"), "0,00%");                        // the group did not move in March
    EXPECT_EQ(percent({{"pIncluirTotais", "1"}}, "Acumulada"), "(1,19)%");  // -100 of 8.400,50

    // Without ATIVO, each account is a share of the highest title over it that is listed: 1.1 moved 2.500,50 and 1.2 5.900.
    const std::pair<const char*, const char*> underTheirTitles[] = {
        {"Ativo Circulante", "100,00%"}, {"Caixa", "12,02%"},     {"Bancos", "16,00%"},     {"Cliente Alfa", "71,99%"},
        {"Imobilizado", "100,00%"},      {"Veículos", "101,69%"}, {"Acumulada", "(1,69)%"},
    };
    // Caixa moved 300,50, Bancos 400 and Cliente Alfa 1.800, which together make the 2.500,50 of
    // 1.1. Cliente Alfa is measured against that title and not against Clientes, which stands
    // between them. Veículos passes 100% because the negative depreciation beside it brings the
    // title down from 6.000 to 5.900.
    const ParamValues withoutAtivo{
        {"pListar", "4"}, {"pIncluirTotais", "1"}, {"pIncluirPercent", "1"}, {"pClassifContaInc", "1.1;1.2"}};
    // Portrait and landscape are separate reports, so the choice of the title is checked in both.
    for (const char* report : {"rlMonthlyTracking", "rlMonthlyTracking-landscape"}) {
        const auto printout = PrintQuarter(report, withoutAtivo);
        for (const auto& [account, share] : underTheirTitles)
            EXPECT_EQ(printout.Find(account).cells.back(), share) << report << " " << account;
    }
}

TEST(MonthlyTracking, ColoursTheVariationsBeyondTheThreshold) {
    // The rents are 800, 0 and 200, so 333,33 on average.
    const auto rents = [](const char* threshold) {
        // Listing the debits gives the rents as 800, 0 and 200. Title 4 is listed too, but shows
        // neither variations nor an average.
        return Monthly(
            {{"pListar", "2"}, {"pContaCtb", "4;41"}, {"pGerarPercentualVariacao", "1"}, {"pPercentualVariacao", threshold}});
    };
    // The average of 333,33 makes January 140% above it, February 100% and March 40% below, so
    // with this threshold all three are beyond.
    const auto printout = rents("39,99");
    // February, at nothing, has fallen by the whole average.
    EXPECT_THAT(printout.Texts({kLine}), ElementsAre("4|S|4   DESPESAS|800,00|0,00|300,00",
                                                     "41|4.1   Aluguéis|800,00|140,00|0,00|(100,00)|200,00|(40,00)|333,33"));
    // Rises and falls have different colours, and both are held against the threshold by their
    // size without the sign.
    EXPECT_EQ(TextOf(printout, "140,00").font.color, 0xFF0000u);
    EXPECT_EQ(TextOf(printout, "(40,00)").font.color, 0x0000FFu);
    EXPECT_EQ(TextOf(printout, "(100,00)").font.color, 0x0000FFu);
    // A variation that just equals the threshold is not beyond it and stays black: 40 against 40
    // here, 100 against 100 below.
    EXPECT_EQ(TextOf(rents("40"), "(40,00)").font.color, clPreto);
    EXPECT_EQ(TextOf(rents("100"), "(100,00)").font.color, clPreto);

    EXPECT_EQ(printout.pages[0].width, 1056);
    // Three months start at 456. A month and its variation take 114 together, and the variation
    // begins 78 into that, so March, the third month, has two such pairs before it.
    EXPECT_EQ(TextOf(printout, "(40,00)").box.left, 456 + 2 * 114 + 78);
    // Caixa takes in 500,50 in January and pays it out in March, so it averages nothing: no month has a variation, not even one
    // of 0,00, which would read as a month on its average.
    const auto evened = Monthly({{"pListar", "4"}, {"pContaCtb", "11"}, {"pGerarPercentualVariacao", "1"}},
                                "update LCTOCTB set VALORLCTOCTB = 500.5 where CHAVELCTOCTB = 9;");
    // The cells are the three months and the average. An average of zero gives nothing to divide
    // by, so the variations are left out and not printed as empty or zero cells.
    EXPECT_EQ(evened.Find("Caixa").Text(), "11|1.1.01   Caixa|500,50|0,00|(500,50)|0,00");
}

// In portrait a month takes 84: one month starts at 540 with the total at 624, and three start at
// 456 with the total at 708. Twelve months make two full lines of six, from 288 to the total at
// 792. In landscape a month takes 65, so ten start at 379 and end at 1029.
TEST(MonthlyTracking, FewerMonthsStartFurtherRight) {
    struct Case {
        const char* variant;
        const char* end;
        int first, total;
    };
    const Case cases[] = {{"", "31/01/2024", 540, 624},           {"", "31/03/2024", 456, 708},
                          {"", "31/05/2024", 372, 792},           {"", "31/12/2024", 288, 792},
                          {"-landscape", "31/01/2024", 574, 639}, {"-landscape", "29/02/2024", 574, 704},
                          {"-landscape", "31/07/2024", 444, 899}, {"-landscape", "31/10/2024", 379, 1029},
                          {"-landscape", "30/11/2024", 249, 1029}};
    for (const auto& [variant, end, first, total] : cases) {
        const auto printout =
            PrintQuarter(std::string{"rlMonthlyTracking"} + variant, {{"pDataFinal", end}, {"pIncluirTotais", "1"}});
        EXPECT_EQ(TextOf(printout, "01/2024").box.left, first) << variant << end;
        EXPECT_EQ(TextOf(printout, "Total").box.left, total) << variant << end;
    }
}

// Moves the March debit of Bancos to 800,30, so the months are -800, 0 and 800,30 and average only
// 0,10. Measured against that, the variations run to 800.100% and 800.200%, the widest texts that
// have to fit between the amounts.
TEST(MonthlyTracking, NothingPrintsOverAMonthsAmount) {
    // A single month starts furthest to the right, with total and percentage directly after it.
    const ParamValues january{{"pDataFinal", "31/01/2024"}, {"pIncluirTotais", "1"}, {"pIncluirPercent", "1"}};
    const ParamValues variation{{"pGerarPercentualVariacao", "1"}};
    const std::tuple<const char*, ParamValues, const char*> cases[] = {
        {"rlMonthlyTracking", january, "(800,00)|(800,00)|100,00%"},
        {"rlMonthlyTracking-landscape", january, "(800,00)|(800,00)|100,00%"},
        {"rlMonthlyTracking", Over(january, variation), "(800,00)|0,00|(800,00)|(800,00)|100,00%"},
        {"rlMonthlyTracking", variation, "(800,00)|(800.100,00)|0,00|(100,00)|800,30|800.200,00|0,10"},
    };
    for (const auto& [report, params, amounts] : cases) {
        const auto printout = PrintQuarter(report, Over(params, {{"pListar", "4"}, {"pContaCtb", "12"}}),
                                           "update LCTOCTB set VALORLCTOCTB = 800.3 where VALORLCTOCTB = 1200;");
        EXPECT_EQ(printout.Find("Bancos").Text(), std::string{"12|1.1.02   Bancos|"} + amounts);
        // January's movement is also the total when it is the only month. TextOf returns the first
        // match, which is the month, and returns it by reference into the printout, so the loop
        // can tell it from the others by address.
        const auto& month = TextOf(printout, "(800,00)");
        for (const auto& other : printout.pages[0].texts) {
            // Only texts in the same band can run into each other; those of other lines may share
            // the same horizontal space.
            if (&other == &month || other.band != month.band) continue;
            // Edges may touch: a text must start at or after the right end of the month, or end at
            // or before its left end.
            EXPECT_TRUE(other.left >= month.left + month.width || other.left + other.width <= month.left) << other.text;
        }
    }
}

TEST(MonthlyTracking, ExportsTheFirstTitlesAndEveryLine) {
    // Breaking by group puts account 18 and group 4 on two pages, yet the titles are exported
    // once, at the top. The blank line becomes an empty row, and title 4 has no amounts because
    // its total comes below. Account 18 moved -100 in March alone, so its average is -33,33 and
    // the variation 200. Exported text has no accents, and negative amounts carry a minus sign in
    // place of parentheses.
    auto printout = Monthly({{"pListar", "4"},
                             {"pContaCtb", "18;4;41"},
                             {"pPularLinha", "1"},
                             {"pTotalEmBaixo", "1"},
                             {"pQuebraGrupo", "1"},
                             {"pGerarPercentualVariacao", "1"}});
    EXPECT_EQ(printout.outcome.pages, 2);
    EXPECT_THAT(printout.Exported(
                    {"CODIGOEMPRESA", "CONTACTB", "TIPOCONTA", "DESCRCONTA", "PERIODO3", "PERCPERIODO3", "RECEITATOTALMEDIA"}),
                ElementsAre("1|Conta|S|Classificacao|03/2024|%|Rec.Tot.Media",
                            "1|18||1.2.02   Depreciacao Acumulada|-100,00|200,00|-33,33", "||||||", "1|4|S|4   DESPESAS|||",
                            "1|41||4.1   Alugueis|200,00|-40,00|333,33", "1||| * Total de DESPESAS|300,00||"));
}

TEST(Tracking, BothChooseAndCloseTheirLinesAlike) {
    struct Case {
        ParamValues params;
        Texts lines;
        std::string changes;
    };
    // A level keeps the accounts down to that depth, and pImpSintetica keeps titles only. Account
    // 15, Cliente Beta, has nothing to show, so the range 13..15 lists it only when zero balances
    // are asked for.
    const Case cases[] = {
        {{{"pImpNivel", "1"}}, {"ATIVO", "PASSIVO", "RECEITAS", "DESPESAS"}},
        {{{"pImpSintetica", "1"}, {"pClassifContaInc", "1;4"}, {"pClassifContaExc", "1.2"}},
         {"ATIVO", "Ativo Circulante", "Clientes", "DESPESAS"}},
        {{{"pContaCtb", "13..15"}}, {"Clientes", "Cliente Alfa"}},
        {{{"pContaCtb", "13..15"}, {"pImpSaldoZero", "1"}, {"pPularLinha", "1"}}, {"", "Clientes", "Cliente Alfa", "Cliente Beta"}},
        {{{"pCodigoEstab", "2"}, {"pClassifContaInc", "1"}}, {"ATIVO", "Ativo Circulante", "Caixa"}},
        {{{"pCodigoOrigLctoCtb", "AI"}, {"pClassifContaInc", "4"}}, {"DESPESAS", "Aluguéis"}},
        // Rows below the level neither hide a total nor add one.
        {{{"pTotalEmBaixo", "1"}, {"pImpNivel", "1"}, {"pClassifContaInc", "1;2"}},
         {"ATIVO", "* Total de ATIVO", "PASSIVO", "* Total de PASSIVO"}},
        {{{"pTotalEmBaixo", "1"}, {"pImpNivel", "2"}, {"pClassifContaInc", "1;3"}},
         {"ATIVO", "Ativo Circulante", "* Total de Ativo Circulante", "Imobilizado", "* Total de Imobilizado", "",
          "* Total de ATIVO", "RECEITAS", "Vendas", "* Total de RECEITAS"}},
        // An account that follows a title as its sibling comes after the title's total.
        {{{"pTotalEmBaixo", "1"}, {"pContaCtb", "1;10;11;17;4"}},
         {"ATIVO", "Ativo Circulante", "Caixa", "* Total de Ativo Circulante", "Veículos", "* Total de ATIVO", "DESPESAS",
          "* Total de DESPESAS"},
         "update PLANOESPEC set CLASSIFCONTA = '1.3' where CONTACTB = 17;"},
    };
    // Each print builds its own books, so the changes of one case do not reach the next or the
    // other report.
    for (const auto& [params, lines, changes] : cases) {
        EXPECT_THAT(Outline(Monthly, params, changes), ElementsAreArray(lines)) << "monthly " << testing::PrintToString(params);
        EXPECT_THAT(Outline(Yearly, params, changes), ElementsAreArray(lines)) << "yearly " << testing::PrintToString(params);
    }
}

// With totals below, a title's figures wait for its total: its line takes one band, whatever the blocks of months. ATIVO heads
// Ativo Circulante, which heads Caixa, whose figures take a band for each block: the three must share a page, and ask for no
// more room than they take. Accounts before them push them down the page.
TEST(Tracking, TitlesWaitingForTheirTotalsAskForTheBandsTheyPrint) {
    // The period ends in March 2024, so the first start gives eight months and the second
    // fourteen: two and three blocks of six.
    const std::pair<const char*, int> periods[] = {{"01/08/2023", 2}, {"01/02/2023", 3}};
    for (const auto& [start, blocks] : periods) {
        int moved = 0;
        // Adding one account at a time moves ATIVO down by a line, so that it meets the end of the
        // page at many distances from it, with blank lines between the groups and without.
        for (const char* blank : {"0", "1"})
            for (int accounts = 1; accounts <= 30; ++accounts) {
                const auto fillers = support::FillerAccounts(accounts, "2024-02-01", 21);
                const auto printout = Monthly(
                    {{"pDataInicial", start}, {"pTotalEmBaixo", "1"}, {"pPularLinha", blank}, {"pIncluiCodReduz", "0"}}, fillers);
                const auto where = testing::Message()
                                   << blocks << " blocks, blank lines " << blank << ", " << accounts << " accounts";
                const auto lines = printout.Lines({kLine});
                // The title's own line ends with its name because its amounts wait for the total;
                // the total's line ends with an amount and does not match.
                const auto heading = std::ranges::find_if(lines, [](const auto& line) { return line.Text().ends_with("ATIVO"); });
                ASSERT_NE(heading, lines.end()) << where;
                const int pageOf = heading->page;
                ASSERT_EQ(printout.Find("Caixa").page, pageOf) << where;
                // Only a heading that opens a page, with lines before it on an earlier one, says
                // something about the room asked for. The first test also keeps std::prev off the
                // beginning.
                if (heading == lines.begin() || std::prev(heading)->page == pageOf) continue;
                ++moved;
                const auto& page = printout.pages.at(pageOf - 1);
                const auto top = support::BandShowing(page, "ATIVO"), caixa = support::BandShowing(page, "Caixa");
                ASSERT_TRUE(top && caixa) << where;
                // Caixa takes one band for each block, so its last one is blocks - 1 further on:
                // the next band for two blocks, the one after that for three.
                const auto& last = page.bands.at(*caixa + blocks - 1);
                // Pages are numbered from one, so pageOf - 2 is the index of the page before. Had
                // its free room been enough for everything from the top of ATIVO to the bottom of
                // Caixa, the title would have moved without need.
                EXPECT_LT(support::RoomLeft(printout.pages.at(pageOf - 2)), last.top + last.height - page.bands[*top].top)
                    << where << ": the page before had room";
            }
        // Without a single move the check of the room above would have passed without running.
        EXPECT_GT(moved, 0) << blocks << " blocks";
    }
}

// The two reports differ here on purpose of the test: with accounts listed the yearly starts with
// Imobilizado, but when only titles are asked for it leaves that title out, while the monthly
// still prints it.
TEST(Tracking, OnlyTheMonthlyKeepsATitleForAccountsThatAreNotListed) {
    const std::string writtenOff = "update LCTOCTB set VALORLCTOCTB = 6000, DATALCTOCTB = '2024-01-10' where CHAVELCTOCTB = 10;";
    const ParamValues fixedAssets{{"pClassifContaInc", "1.2"}};
    EXPECT_EQ(Outline(Yearly, fixedAssets, writtenOff).front(), "Imobilizado");
    EXPECT_THAT(Outline(Monthly, Over(fixedAssets, {{"pImpSintetica", "1"}}), writtenOff), ElementsAre("Imobilizado"));
    EXPECT_THAT(Outline(Yearly, Over(fixedAssets, {{"pImpSintetica", "1"}}), writtenOff), IsEmpty());
}

TEST(YearlyTracking, ListsWholeYearsSixToALine) {
    // The last day of 2018 brings in that year whole, which makes seven years: six on the first
    // line and 2024 on a second. The total below splits in the same way, and its 5.900 is 6.000
    // less the depreciation of 100.
    const auto printout = Yearly({{"pAnoInicial", "31/12/2018"}, {"pContaCtb", "16;18"}, {"pTotalEmBaixo", "1"}});
    EXPECT_TRUE(printout.Has("de 2018 a 2024"));
    EXPECT_THAT(printout.Texts({kYearTitles, kLine}),
                ElementsAre("Conta|S|Classificação|2018|2019|2020|2021|2022|2023", "2024", "16|S|1.2   Imobilizado",
                            "18|1.2.02   Depreciação Acumulada|0,00|0,00|0,00|0,00|0,00|0,00", "(100,00)",
                            "* Total de Imobilizado|0,00|0,00|0,00|0,00|0,00|0,00", "5.900,00"));
    // The closing parenthesis is a text of its own, so it can be looked up alone. It stands 72
    // into the second column, which begins 84 after the first at 540.
    EXPECT_EQ(TextOf(Yearly(), ")").box.left, 540 + 84 + 72);
}

TEST(Tracking, AgreesWithTheTrialBalanceAndTheYearWithItsMonths) {
    // The trial balance has its own layout: its lines are band 10, and of the last four amounts
    // the second is the debits and the fourth the closing balance.
    constexpr int kTrialLine = 10, kDebits = 1, kClosing = 3;
    const ParamValues all{{"pImpSaldoZero", "1"}};
    const auto months = [&](const char* kind) {
        // The twelve cells from the end are the months only while totals and percentages are off,
        // and a year fits on one line only in landscape. Zero balances are listed so that each
        // account of the trial balance is found by at, which throws for a missing one.
        const auto params = Over(all, {{"pListar", kind}, {"pIncluirTotais", "0"}, {"pIncluirPercent", "0"}});
        return Amounts(support::Print(support::Sample(), "rlMonthlyTracking-landscape", params), kLine, 12);
    };
    const auto balances = months("1"), debits = months("2");
    const auto years = Amounts(support::Print(support::Sample(), "rlYearlyTracking", Over(all, {{"pListar", "2"}})), kLine, 1);
    const auto trial = Amounts(support::Print(support::Sample(), "rlTrialBalances"), kTrialLine, 4);

    // An empty or nearly empty trial balance would let the loop pass without comparing anything.
    ASSERT_GT(trial.size(), 100u);
    for (const auto& [account, amounts] : trial) {
        const double sum = std::accumulate(debits.at(account).begin(), debits.at(account).end(), 0.0);
        // The twelve months are added as floating-point numbers, so the sum may be off by less
        // than half a cent. The closing balance is compared exactly, since both sides are a single
        // printed amount.
        EXPECT_NEAR(sum, amounts[kDebits], 0.005) << account;
        EXPECT_NEAR(sum, years.at(account).back(), 0.005) << account;
        EXPECT_EQ(balances.at(account).back(), amounts[kClosing]) << account;
    }
}

TEST(Tracking, ACompanyPrintsAfterAnotherAsItDoesAloneAndIsSigned) {
    for (const auto* report : {"rlMonthlyTracking", "rlYearlyTracking"}) {
        const auto print = [&](const char* companies) {
            // Totals below and signatures are switched on because both come at the end of a
            // company, where something carried over to the next one would show.
            return support::Print(support::Sample(), report,
                                  {{"pCodigoEmpresa", companies}, {"pTotalEmBaixo", "1"}, {"pAssinCont", "1"}});
        };
        const auto first = print("1"), second = print("2"), both = print("1;2");
        auto expected = first.Texts({kLine, kSignatures});
        for (const auto& line : second.Texts({kLine, kSignatures})) expected.push_back(line);
        EXPECT_EQ(both.Texts({kLine, kSignatures}), expected) << report;
        EXPECT_EQ(both.Lines({kSignatures}).size(), 2u) << report;
        // The numbering runs on through the companies: the last page has the number of pages that
        // the two take when printed apart.
        EXPECT_EQ(both.pages.back().number, first.outcome.pages + second.outcome.pages) << report;
    }
}

}  // namespace
}  // namespace follow_ups
