// The balance sheet's lines and totals.
#include "sheet_books.h"

namespace sheet {
namespace {

// The figures add up from the bottom: 600,00 less 50,00 gives Imobilizado 550,00, and with Caixa's
// 700,50 the assets come to 1.250,50, which the other page reaches as 100,00 plus 1.150,50.
TEST(BalanceSheet, PrintsEachGroupOnItsOwnPageWithItsTotal) {
    const auto printout = Print({.before = 2020});
    // In the earlier column only the 100,00 in Caixa and its loan exist yet. The other rows still
    // print, with 0,00 there, because the current column gives them a value.
    EXPECT_THAT(Page(printout, 1),
                ElementsAre("Ativo", "Circulante|700,50|100,00", "Caixa|700,50|100,00", "Imobilizado|550,00|0,00",
                            "Veículos|600,00|0,00", "Depreciação|(50,00)|0,00", "TOTAL DO ATIVO|1.250,50|100,00"));
    EXPECT_THAT(Page(printout, 2),
                ElementsAre("Passivo", "Exigível|100,00|100,00", "Empréstimos|100,00|100,00", "Patrimônio|1.150,50|0,00",
                            "Capital|1.000,00|0,00", "Quotas|1.000,00|0,00", "Resultados|150,50|0,00", "Lucros|150,50|0,00",
                            "TOTAL DO PASSIVO E PATRIMÔNIO LÍQUIDO|1.250,50|100,00"));
    EXPECT_EQ(printout.outcome.pages, 2);
    // The raw cell keeps the indentation that shows an account's depth, which the texts compared
    // through Page do not carry.
    EXPECT_EQ(printout.Find("Caixa").raw[0], "      Caixa");
    EXPECT_TRUE(printout.Find("Circulante").bold);
    EXPECT_FALSE(printout.Find("Caixa").bold);
    // Both sides reach the same total at the closed year's end, so there is no difference to
    // report.
    EXPECT_THAT(printout.Messages(), IsEmpty());
}

// Each row holds a description and an amount for the left group, then the same for the right one.
// A comparison year is asked for here, yet no third or fourth amount appears.
TEST(BalanceSheet, SideBySidePairsTheGroupsAndHasNoComparison) {
    const auto printout = Print({.model = 2, .year = 2023, .before = 2022, .params = {{"pImpNivel", "2"}}});
    // By 2023 the equity is negative and prints in parentheses: 1.600,00 less 349,50 is the
    // 1.250,50 of the assets.
    EXPECT_THAT(Page(printout, 1), ElementsAre("Ativo|1.250,50|Passivo|1.250,50", "Circulante|700,50|Exigível|1.600,00",
                                               "Imobilizado|550,00|Patrimônio|(349,50)"));
    // The asset column has six rows and the other eight, so the last rows hold a right-hand pair
    // alone.
    EXPECT_EQ(Page(Print({.model = 2}), 1).back(), "Lucros|150,50");  // beside nothing
    EXPECT_EQ(printout.Bands(1).back(), kClosingRule);
}

TEST(BalanceSheet, ATotalBelowClosesBeforeTheFirstRowOutsideItsTitle) {
    // Depreciação follows Imobilizado as its sibling, so it is no part of that total.
    const auto printout =
        Print({.model = 3, .before = 2021, .changes = "update PLANOESPEC set CLASSIFCONTA = '1.3' where CONTACTB = 15;"});
    // With totals below, a title prints its name alone and its amount moves to the closing row.
    // Imobilizado therefore closes at 600,00, before Depreciação, while Ativo still takes in the
    // (50,00): 700,50 + 600,00 - 50,00 = 1.250,50.
    EXPECT_THAT(Page(printout, 1),
                ElementsAre("Ativo", "Circulante", "Caixa|700,50|500,00", "*** Total de Circulante|700,50|500,00", "Imobilizado",
                            "Veículos|600,00|600,00", "*** Total de Imobilizado|600,00|600,00", "Depreciação|(50,00)|(50,00)",
                            "*** Total de Ativo|1.250,50|1.050,00"));
    EXPECT_EQ(Page(printout, 2).back(), "*** Total de Passivo|1.250,50|1.050,00");
}

TEST(BalanceSheet, ATotalBelowDoesNotWaitBeyondItsGroup) {
    // Removing these accounts takes away the row that would open the next group, so the change of
    // group itself has to close the pending total on page 1.
    const auto printout = Print({.model = 3, .changes = "delete from PLANOESPEC where CONTACTB in (2, 20);"});
    EXPECT_EQ(Page(printout, 1).back(), "*** Total de Ativo|1.250,50");  // although the next group opens with no title
}

TEST(BalanceSheet, FiltersHideLinesAndLeaveTheTotalAlone) {
    // Left to themselves these marks hide Imobilizado alone; with pEmitirBalanco at 1, Circulante
    // goes as well. Neither takes the accounts below the hidden title with it.
    const std::string marks =
        "update PLANOESPEC set EMITIRBALANCO = case CONTACTB when 10 then 0 when 6 then 9 when 44 then 10 else 1 end;";
    // The range from 11 to 11 makes Caixa the one customer account. With pDetalharCliFornec at 0
    // it disappears, and its title Circulante stays.
    const std::string customers =
        "insert into GRUPESSOA (CODIGOGRUPESSOA, INTCONTACLIINI, INTCONTACLIFIM) values (1, 11, 11);"
        "update CFGPLANOESPEC set CODIGOGRUPESSOA = 1;";
    // Each case pairs a sheet with the account names expected between the heading and the total on
    // page 1. The first also shows that a list of classifications may carry quotes and a space
    // after the semicolon.
    const std::pair<Sheet, Texts> cases[] = {
        {{.params = {{"pClassifConta", "'1.1.01'; 1.2.02"}}}, {"Caixa", "Depreciação"}},
        {{.params = {{"pClassifContaExc", "1.1;1.2.01"}}}, {"Imobilizado", "Depreciação"}},
        {{.params = {{"pClassifConta", "1.2.0"}}}, {"Veículos", "Depreciação"}},  // plain text, not whole levels
        {{.params = {{"pImpNivel", "2"}}}, {"Circulante", "Imobilizado"}},
        {{.params = {{"pImpSintetica", "1"}}}, {"Circulante", "Imobilizado"}},
        {{.params = {{"pClassifConta", "1.1"}, {"pListarContasZeradas", "1"}}}, {"Circulante", "Caixa", "Banco"}},
        {{.params = {{"pClassifConta", "1.1"}, {"pDetalharCliFornec", "0"}}, .changes = customers}, {"Circulante"}},
        {{.changes = marks}, {"Circulante", "Caixa", "Veículos", "Depreciação"}},
        {{.params = {{"pEmitirBalanco", "1"}}, .changes = marks}, {"Caixa", "Veículos", "Depreciação"}},
    };
    for (const auto& [sheet, accounts] : cases) {
        // The trace shows the parameters but not the SQL changes, so a failure with no parameters
        // in its trace belongs to the case that sets the marks alone.
        SCOPED_TRACE(testing::PrintToString(sheet.params));
        Texts lines = Page(Print(sheet), 1);
        // The total is the whole group's even when a filter leaves a single account in view, so it
        // need not be the sum of the printed lines.
        EXPECT_EQ(lines.back(), "TOTAL DO ATIVO|1.250,50");
        Texts names;
        // The first line is the group's heading and the last its total, so both are skipped.
        // Cutting at the bar leaves the name without its amounts.
        for (std::size_t line = 1; line + 1 < lines.size(); ++line) names.push_back(lines[line].substr(0, lines[line].find('|')));
        EXPECT_THAT(names, ElementsAreArray(accounts));
    }
}

TEST(BalanceSheet, AtTheFirstLevelEachGroupIsItsHeadingAndTotal) {
    const ParamValues firstLevel{{"pImpNivel", "1"}};
    // Prints the sheet anew on each call and returns its first two pages. Model 2 gets no
    // comparison year, as it has no column for one.
    const auto pages = [&](int model) {
        const auto printout = Print({.model = model, .before = model == 2 ? 0 : 2021, .params = firstLevel});
        return std::pair{Page(printout, 1), Page(printout, 2)};
    };
    EXPECT_THAT(pages(1).first, ElementsAre("Ativo", "TOTAL DO ATIVO|1.250,50|1.050,00"));
    EXPECT_THAT(pages(1).second, ElementsAre("Passivo", "TOTAL DO PASSIVO E PATRIMÔNIO LÍQUIDO|1.250,50|1.050,00"));
    EXPECT_THAT(pages(3).first, ElementsAre("Ativo", "*** Total de Ativo|1.250,50|1.050,00"));
    EXPECT_THAT(pages(2).first, ElementsAre("Ativo|1.250,50|Passivo|1.250,50"));
    // Model 5 totals the equity apart from the liabilities: 1.150,50 + 100,00 = 1.250,50 now, and
    // 950,00 + 100,00 = 1.050,00 a year earlier.
    EXPECT_THAT(pages(5).second, ElementsAre("Passivo", "TOTAL DO PATRIMÔNIO LÍQUIDO|1.150,50|950,00",
                                             "TOTAL DO PASSIVO + PATRIMÔNIO LÍQUIDO|1.250,50|1.050,00"));
    // With totals below the equity still shows its own, which with the liabilities' 100 makes the sum.
    EXPECT_THAT(pages(6).second,
                IsSupersetOf({"*** Total de Passivo|100,00|100,00", "*** Total de PATRIMÔNIO LÍQUIDO|1.150,50|950,00",
                              "TOTAL DO PASSIVO + PATRIMÔNIO LÍQUIDO|1.250,50|1.050,00"}));
}

// A title at zero prints when accounts under it hold balances that cancel out at one of the
// sheet's dates. With no movement at either date, it stays off the page.
TEST(BalanceSheet, AZeroPrintsOnlyWhereSomethingExplainsIt) {
    EXPECT_TRUE(Print({.year = 2025}).Has("Patrimônio|0,00"));  // its accounts offset each other
    EXPECT_TRUE(Print({.year = 2025, .before = 2024}).Has("Patrimônio|0,00|(449,50)"));
    EXPECT_TRUE(Print({.year = 2025, .before = 2020}).Has("Patrimônio|0,00|0,00"));  // so do they, at the one date
    // Neither 2020 nor 2019 has any movement in the equity, so there is nothing for a zero to
    // explain.
    EXPECT_FALSE(Print({.year = 2020, .before = 2020 - 1}).Has("Patrimônio|"));
    // Listing zero accounts does not bring in one without movement up to the sheet's date.
    EXPECT_FALSE(Print({.year = 2021, .params = {{"pListarContasZeradas", "1"}}}).Has("Banco"));  // it has not moved yet
}

TEST(BalanceSheet, ATitleWhoseAccountsOffsetEachOtherPrintsWithOrWithoutTheComparison) {
    // Banco A is debited and Banco B credited with the same 500,00 in June 2022, so their title
    // Bancos comes to zero and Circulante keeps its 700,50.
    const std::string banks = R"(
        insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) values
            (1, 13, '1.1.03', 'Bancos', 1, 1), (1, 16, '1.1.03.01', 'Banco A', 2, 1), (1, 17, '1.1.03.02', 'Banco B', 2, 1);
        insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB)
        values (1, 20, 1, '2022-06-01', 16, 17, 500);)";
    EXPECT_THAT(Page(Print({.changes = banks}), 1),
                ElementsAre("Ativo", "Circulante|700,50", "Caixa|700,50", "Bancos|0,00", "Banco A|500,00", "Banco B|(500,00)",
                            "Imobilizado|550,00", "Veículos|600,00", "Depreciação|(50,00)", "TOTAL DO ATIVO|1.250,50"));
    // At the end of 2021 the entry does not exist yet, so both banks show 0,00 there; the title
    // prints for the sake of the current column.
    EXPECT_THAT(Page(Print({.before = 2021, .changes = banks}), 1),
                ElementsAre("Ativo", "Circulante|700,50|500,00", "Caixa|700,50|500,00", "Bancos|0,00|0,00", "Banco A|500,00|0,00",
                            "Banco B|(500,00)|0,00", "Imobilizado|550,00|550,00", "Veículos|600,00|600,00",
                            "Depreciação|(50,00)|(50,00)", "TOTAL DO ATIVO|1.250,50|1.050,00"));
    // In the models with totals below, the zero moves to the title's closing row. Nested totals
    // close from the inside out: Bancos before Circulante, and the group last.
    for (const int model : {3, 6, 9}) {
        EXPECT_THAT(Page(Print({.model = model, .before = 2021, .changes = banks}), 1),
                    ElementsAre("Ativo", "Circulante", "Caixa|700,50|500,00", "Bancos", "Banco A|500,00|0,00",
                                "Banco B|(500,00)|0,00", "*** Total de Bancos|0,00|0,00", "*** Total de Circulante|700,50|500,00",
                                "Imobilizado", "Veículos|600,00|600,00", "Depreciação|(50,00)|(50,00)",
                                "*** Total de Imobilizado|550,00|550,00", "*** Total de Ativo|1.250,50|1.050,00"))
            << model;
    }
}

TEST(BalanceSheet, ADateInsideAnOpenYearSaysWhatTheSidesDifferBy) {
    // Builds the expected text from a date and a result. The result's first letter picks the
    // ending: "lucro" means that the assets exceed the other side, "prejuízo" the reverse. The
    // date may also carry the branch, as in "30/06/2022, na filial 1,".
    const auto message = [](const char* date, const char* result) {
        return "Empresa: 0001 Alfa - Em " + std::string{date} + " o resultado do período, " + result +
               ", ainda não foi encerrado no patrimônio líquido: o " +
               (result[0] == 'l' ? "ativo excede o passivo" : "passivo excede o ativo") + " nesse valor.";
    };
    const ParamValues midYear{{"pDataFinal", "30/06/2022"}};
    for (const int model : {1, 3, 5}) {
        const auto printout = Print({.model = model, .params = midYear});
        EXPECT_THAT(printout.Messages(), ElementsAre(message("30/06/2022", "lucro de 200,50"))) << model;
        // The two sides differ by exactly the result in the message: 1.250,50 - 1.050,00 = 200,50.
        EXPECT_EQ(LastAmounts(printout, 1), "|1.250,50") << model;
        EXPECT_EQ(LastAmounts(printout, 2), "|1.050,00") << model;
    }
    EXPECT_THAT(Print({.before = 2021, .params = {{"pDataBalancoAnt", "30/06/2022"}}}).Messages(),
                ElementsAre(message("30/06/2022", "lucro de 200,50")));  // not the closed year's end
    // Debiting account 31 and crediting Caixa with 30,00 in the open year 2023 makes a loss, which
    // reverses the direction of the message.
    EXPECT_THAT(Print({.params = {{"pDataFinal", "30/06/2023"}},
                       .changes = "insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, "
                                  "CONTACTBCRED, VALORLCTOCTB) values (1, 20, 1, '2023-06-01', 31, 11, 30);"})
                    .Messages(),
                ElementsAre(message("30/06/2023", "prejuízo de 30,00")));

    // A sheet for each branch: branch 1 sells 10 as well, beside branch 2's 200,50, and each message says whose result it is.
    const auto sale =
        "insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, "
        "VALORLCTOCTB) values (1, 20, 1, '2022-03-01', 11, 31, 10);";
    // Each branch reports its own result, in branch order, and not the 210,50 that the two make
    // together.
    EXPECT_THAT(
        Print({.params = Over(midYear, {{"pImpRelCadaFilial", "1"}}), .changes = sale}).Messages(),
        ElementsAre(message("30/06/2022, na filial 1,", "lucro de 10,00"), message("30/06/2022, na filial 2,", "lucro de 200,50")));
}

// Avais receives 7,00 in 2021 and 2,00 in 2022, hence 9,00 beside 7,00. The page opens directly
// with the title's row and its amounts, where the first two groups have a heading without any.
TEST(BalanceSheet, AFurtherGroupHasNoHeadingAndClosesWithItsOwnRow) {
    const std::string memorandum = R"(
        update CFGPLANOESPEC set TIPOGRUPO4 = 4, NATURGRUPO4 = 1;
        insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) values
            (1, 4, '4', 'Compensado', 1, 1), (1, 41, '4.1', 'Avais', 2, 1);
        insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB)
        values (1, 20, 1, '2021-06-01', 41, 31, 7), (1, 21, 1, '2022-06-01', 41, 31, 2);)";
    for (const int model : {1, 5, 8}) {
        EXPECT_THAT(Page(Print({.model = model, .before = 2021, .params = {{"pGrafico", "0"}}, .changes = memorandum}), 3),
                    ElementsAre("Compensado|9,00|7,00", "Avais|9,00|7,00", "TOTAL DO COMPENSADO|9,00|7,00"));
    }
    // With the title account gone the closing row still prints, but with no name and at 0,00.
    EXPECT_EQ(Page(Print({.changes = memorandum + "delete from PLANOESPEC where CONTACTB = 4;"}), 3).back(), "TOTAL DO|0,00");
    EXPECT_EQ(Page(Print({.model = 2, .changes = memorandum}), 1).back(), "Avais|9,00");  // a second pair, alone
}

TEST(BalanceSheet, NoteNumbersFollowTheDescription) {
    // Caixa's notes go in as 7 and then 3 and come out in ascending order. The 9 stands under
    // another SEQUENCIA and does not print.
    const Sheet sheet{.model = 5, .params = {{"pIndiceNotaExplica", "1"}}, .changes = R"(
        insert into RELACNOTAEXPLINDICEPLESPEC (CODIGOEMPRESA, SEQUENCIA, CONTACTB, SEQINDICE)
        values (1, 1, 11, 7), (1, 1, 11, 3), (1, 2, 11, 9), (1, 1, 24, 4);)"};
    const auto printout = Print(sheet);
    EXPECT_TRUE(printout.Has("Caixa (3)(7)|700,50"));
    EXPECT_TRUE(printout.Has("Quotas (4)|1.000,00"));
}

// The emphasis style spaces out the letters, with two blanks between words, and sets the rows in
// bold.
TEST(BalanceSheet, TheLogoBringsTheEmphasisStyleInGraphicModeOnly) {
    const auto graphic = Print({.model = 5, .params = {{"pIncluirLogo", "1"}}});
    EXPECT_TRUE(graphic.Find("C i r c u l a n t e|").bold);
    EXPECT_TRUE(graphic.Find("T O T A L  D O  A t i v o|").bold);
    EXPECT_TRUE(graphic.Find("T O T A L  D O  P A S S I V O  +  P A T R I M Ô N I O  L Í Q U I D O|1.250,50").bold);

    // In text mode the report's title and the group headings are still spaced out, but the account
    // and total rows keep plain lettering and no bold.
    const auto text = Print({.model = 5, .params = {{"pIncluirLogo", "1"}, {"pGrafico", "0"}}});
    EXPECT_TRUE(text.Has("B A L A N Ç O"));
    EXPECT_EQ(Page(text, 1).front(), "A t i v o");
    EXPECT_FALSE(text.Find("Circulante|").bold);
    EXPECT_FALSE(text.Find("TOTAL DO ATIVO|").bold);
}

/// "description|amount" of the sample's accounts in the given column of amounts, without zeros.
Texts SampleLines(const std::string& report, const ParamValues& params, int band, std::size_t fromEnd = 0) {
    Texts lines;
    for (const auto& line : support::Print(support::Sample(), report, params).Lines({band})) {
        // The comparison serves as the index: if the first cell is "S" the description is in the
        // second, otherwise it is the first cell itself.
        const auto& description = line.cells[line.cells[0] == "S"];
        // Counts columns from the right, so 0 is the last amount and 1 the one before it. fromEnd
        // must be smaller than the number of cells, since the subtraction is unsigned.
        const auto& amount = line.cells[line.cells.size() - 1 - fromEnd];
        const bool wholeGroup = description.starts_with("TOTAL DO") || description == "ATIVO" || description == "PASSIVO";
        // A sheet row prints when either column has a value, so it can show zero in the column
        // being compared. Dropping zeros from both reports lets the lists match line by line, as
        // does leaving out the rows for whole groups.
        if (!wholeGroup && amount != "0,00") lines.push_back(description + "|" + amount);
    }
    return lines;
}

TEST(BalanceSheet, BothColumnsAgreeWithTheTrialBalanceOfTheirDate) {
    for (const char* company : {"1", "2", "3"}) {
        // Opens and closes the period on the same date, so the closing balances are those of that
        // day, limited to the two groups that the sheet prints.
        const auto trial = [&](const char* date) {
            const ParamValues params{{"pCodigoEmpresa", company}, {"pDataInicial", date},   {"pDataFinal", date},
                                     {"pClassifConta", "1;2"},    {"pIncluiCodReduz", "0"}, {"pIncluiClassif", "0"}};
            return SampleLines("rlTrialBalances-closing", params, 10);
        };
        const ParamValues params{{"pCodigoEmpresa", company}, {"pInclPeriodoAnt", "1"}, {"pIncluirLogo", "0"}};
        // Two empty lists would compare equal, so the test first makes sure that there is
        // something to compare.
        ASSERT_FALSE(trial("31/12/2023").empty());
        // With the comparison on, the current year's amount is the last but one and the earlier
        // year's is the last.
        EXPECT_EQ(SampleLines("rlFinancialPosition", params, kLine, 1), trial("31/12/2024"));
        EXPECT_EQ(SampleLines("rlFinancialPosition", params, kLine, 0), trial("31/12/2023"));
    }
}

// The company keeps its books in dollars (at half the reais) from 2025 on in the first case, and up to 2024 in the second; a
// dollar is worth 2,00 throughout. Asked for reais where it keeps them in dollars, both columns print in the one currency that
// the caption names.
TEST(BalanceSheet, BothColumnsPrintInTheCurrencyThatTheCaptionNames) {
    // The rate is 2 from 2020 on and each entry's dollar value is half its reais, so converting an
    // amount and reading the dollar books give the same figure.
    const std::string dollars = R"(
        insert into MOEDA (CODIGOMOEDA, NOMEMOEDA, TIPOCOTACAO, SIMBOLOMOEDA) values (1, 'Dólar', 1, 'US$');
        insert into COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) values (1, '2020-01-01', 2);
        update LCTOCTB set VALORLCTOMOEDA = VALORLCTOCTB / 2;)";
    const ParamValues inReais{{"pCodigoMoeda", "1"}, {"pGerarMoedaFuncionalEmReais", "1"}};
    // Sets the same currency period for branches 1 and 2. The arguments are pasted in as SQL
    // literals, so dates come with their quotes and an open end is a bare null.
    const auto opted = [](const char* from, const char* to) {
        return "insert into OPCAOMOEDAFUNCIONAL (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOMOEDA) values (1, 1, " +
               std::string{from} + ", " + to + ", 1), (1, 2, " + from + ", " + to + ", 1);";
    };
    // Returns the currency named in the caption and Caixa's row as one text, so that the caption
    // and both amounts are checked together. A sheet with neither caption yields "none" and fails
    // legibly.
    const auto caixa = [&](const std::string& option) {
        const auto printout = Print({.year = 2025, .before = 2024, .params = inReais, .changes = dollars + option});
        const std::string caption = printout.Has("Valores expressos em Reais")   ? "Reais"
                                    : printout.Has("Valores expressos em Dólar") ? "Dólar"
                                                                                 : "none";
        // Caixa is the third line, after the heading Ativo and the title Circulante; at() throws
        // if the page is shorter.
        return caption + " " + Page(printout, 1).at(2);
    };
    // At the sheet's date it keeps dollars, so the sheet is in reais: 1.050,00 and 600,50.
    EXPECT_EQ(caixa(opted("'2025-01-01'", "null")), "Reais Caixa|1.050,00|600,50");
    // At the sheet's date it keeps reais, so the sheet is in dollars: 1.050,00 / 2 and its dollar books' 300,25.
    EXPECT_EQ(caixa(opted("'2020-01-01'", "'2024-12-31'")), "Dólar Caixa|525,00|300,25");
}

}  // namespace
}  // namespace sheet
