// The models that print the equity apart, and the identity that every model must keep.
#include <algorithm>

#include "sheet_books.h"

namespace sheet {
namespace {

/// The lines of a page from the first that begins so.
Texts From(const Printout& printout, int page, const std::string& start) {
    // The page needs a named copy, as both iterators must come from the same container. If no line
    // begins so, the result is empty, which tests use to show that a block is absent.
    const Texts lines = Page(printout, page);
    return {std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(start); }), lines.end()};
}

// Prints 8 models at 28 pairs of dates, 224 sheets, from books that are built once because no
// print changes them through SQL. The year 2019 stands for "no second date" and is passed as 0.
TEST(BalanceSheetEquity, BothSidesAgreeInEveryModelAtEveryPairOfDates) {
    const auto books = support::Books(kBooks);
    for (const int model : {1, 3, 4, 5, 6, 7, 8, 9}) {
        for (int year = 2020; year <= 2026; ++year) {
            for (int before = 2019; before < year; ++before) {
                const Sheet sheet{.model = model, .year = year, .before = before == 2019 ? 0 : before};
                SCOPED_TRACE(testing::PrintToString(sheet.AllParams()));
                const auto printout = support::Print(*books, "rlFinancialPosition", sheet.AllParams());
                // Must stop the test on failure, since the next check reads the last amounts of
                // both pages.
                ASSERT_EQ(printout.outcome.pages, 2);
                EXPECT_EQ(LastAmounts(printout, 1), LastAmounts(printout, 2));
            }
        }
    }
}

// In 2023 the equity is 1.000,00 of capital less 1.349,50 of losses. On the assets' side each sign
// is turned, so capital prints as (1.000,00) and the deficit as 349,50. It fills the gap between
// assets of 1.250,50 and liabilities of 1.600,00, and page 2 has no equity block at all.
TEST(BalanceSheetEquity, NegativeEquityJoinsTheAssetsInverted) {
    const auto printout = Print({.model = 5, .year = 2023, .params = {{"pGrafico", "0"}}});
    EXPECT_THAT(Page(printout, 1),
                ElementsAre("A t i v o", "Circulante|700,50", "Caixa|700,50", "Imobilizado|550,00", "Veículos|600,00",
                            "Depreciação|(50,00)", "PASSIVO A DESCOBERTO|349,50", "Capital|(1.000,00)", "Quotas|(1.000,00)",
                            "Resultados|1.349,50", "Lucros|1.349,50", "TOTAL DO PASSIVO A DESCOBERTO|349,50",
                            "TOTAL DO ATIVO + PASSIVO A DESCOBERTO|1.600,00"));
    EXPECT_THAT(Page(printout, 2),
                ElementsAre("P a s s i v o", "Exigível|1.600,00", "Empréstimos|1.600,00", "TOTAL DO PASSIVO|1.600,00"));
}

// The equity is 950,00 in 2021, 1.150,50 in 2022, -349,50 in 2023, -449,50 in 2024, zero in 2020
// and 2025, and 30,00 in 2026. With two dates of opposite sign the block prints on both sides,
// each with 0,00 for the date that belongs to the other. A date of zero opens no side: 2023 with
// 2020 leaves the liabilities without a block.
TEST(BalanceSheetEquity, EachDateGoesToTheSideOfItsSign) {
    struct Case {
        int year, before;
        const char* withAssets;
        const char* withLiabilities;
    };
    // A null pointer means that the block must be missing from that side.
    const Case cases[] = {
        {2022, 2021, nullptr, "1.150,50|950,00"},     {2024, 2023, "449,50|349,50", nullptr},
        {2023, 2022, "349,50|0,00", "0,00|1.150,50"}, {2026, 2024, "0,00|449,50", "30,00|0,00"},
        {2021, 2020, nullptr, "950,00|0,00"},         {2023, 2020, "349,50|0,00", nullptr},
        {2025, 2024, "0,00|449,50", nullptr},
    };
    const auto line = [](const std::string& text, const char* amounts) { return amounts ? Texts{text + "|" + amounts} : Texts{}; };
    // From runs on to the end of the page, so only its first line is compared; an empty result
    // stays empty.
    const auto first = [](Texts lines) { return lines.empty() ? lines : Texts{lines.front()}; };
    for (const auto& [year, before, withAssets, withLiabilities] : cases) {
        for (const auto& [model, total] : {std::pair{5, "TOTAL DO "}, {6, "*** Total de "}}) {
            SCOPED_TRACE(testing::Message{} << "model " << model << ", " << year << " and " << before);
            const auto printout = Print({.model = model, .year = year, .before = before});
            const auto deficit = total + std::string{"PASSIVO A DESCOBERTO"}, equity = total + std::string{"PATRIMÔNIO LÍQUIDO"};
            EXPECT_EQ(first(From(printout, 1, deficit)), line(deficit, withAssets));
            EXPECT_EQ(first(From(printout, 2, equity)), line(equity, withLiabilities));
        }
    }
}

// 2023 is a deficit and 2022 is not, so the titles print on both pages, with 0,00 in the column
// that belongs to the other side. Each column still closes alike: 1.250,50 + 349,50 = 1.600,00 and
// 100,00 + 1.150,50 = 1.250,50.
TEST(BalanceSheetEquity, WithTotalsBelowEachSideShowsOnlyItsOwnTitlesAndAmounts) {
    const auto printout = Print({.model = 6, .year = 2023, .before = 2022});
    EXPECT_THAT(
        From(printout, 1, "*** Total de Ativo"),
        ElementsAre("*** Total de Ativo|1.250,50|1.250,50", "PASSIVO A DESCOBERTO", "Capital",
                    "*** Total de Capital|(1.000,00)|0,00", "Resultados", "*** Total de Resultados|1.349,50|0,00",
                    "*** Total de PASSIVO A DESCOBERTO|349,50|0,00", "TOTAL DO ATIVO + PASSIVO A DESCOBERTO|1.600,00|1.250,50"));
    EXPECT_THAT(
        From(printout, 2, "*** Total de Passivo"),
        ElementsAre("*** Total de Passivo|1.600,00|100,00", "PATRIMÔNIO LÍQUIDO", "Capital", "*** Total de Capital|0,00|1.000,00",
                    "Resultados", "*** Total de Resultados|0,00|150,50", "*** Total de PATRIMÔNIO LÍQUIDO|0,00|1.150,50",
                    "TOTAL DO PASSIVO + PATRIMÔNIO LÍQUIDO|1.600,00|1.250,50"));
}

// These models do not move a deficit to the assets: it stays on page 2 and is subtracted, 1.600,00
// - 349,50 = 1.250,50. The caption is the same when the equity is positive, as the 1.150,50 of
// model 9 shows.
TEST(BalanceSheetEquity, Models8And9KeepItWithTheLiabilitiesAndItsSign) {
    const ParamValues top{{"pImpNivel", "2"}};
    const std::string sum = "TOTAL DO PASSIVO + PASSIVO A DESCOBERTO|";
    EXPECT_THAT(From(Print({.model = 8, .year = 2023, .params = top}), 2, "PASSIVO A"),
                ElementsAre("PASSIVO A DESCOBERTO|(349,50)", "TOTAL DO PASSIVO A DESCOBERTO|(349,50)", sum + "1.250,50"));
    EXPECT_THAT(From(Print({.model = 8, .year = 2023, .before = 2021, .params = top}), 2, "PASSIVO A"),
                ElementsAre("PASSIVO A DESCOBERTO|(349,50)|950,00", sum + "1.250,50|1.050,00"));
    EXPECT_THAT(From(Print({.model = 9, .params = top}), 2, "PASSIVO A"),
                ElementsAre("PASSIVO A DESCOBERTO", "*** Total de PASSIVO A DESCOBERTO|1.150,50", sum + "1.250,50"));

    // Before there is any equity.
    EXPECT_EQ(Page(Print({.model = 8, .year = 2020}), 2).back(), sum + "100,00");
    // Without equity model 9 ends at the liabilities' total, while model 8 above still prints the
    // combined line.
    EXPECT_EQ(Page(Print({.model = 9, .year = 2020}), 2).back(), "*** Total de Passivo|100,00");
}

// The entry debits one reserve and credits the other with 500, so their title is 0,00 at both
// dates. It must not be dropped as empty, or its two accounts would print without the title above
// them.
TEST(BalanceSheetEquity, ATitleWhoseAccountsOffsetEachOtherPrintsWithThem) {
    const std::string reserves = R"(
        insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) values
            (1, 27, '2.2.03', 'Reservas', 1, -1), (1, 28, '2.2.03.01', 'Reserva A', 2, -1), (1, 29, '2.2.03.02', 'Reserva B', 2, -1);
        insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB)
        values (1, 20, 1, '2022-06-01', 29, 28, 500);)";
    for (const int model : {5, 8}) {
        const auto lines = From(Print({.model = model, .before = 2021, .changes = reserves}), 2, "Lucros");
        // Takes exactly five lines, as the rest of the page differs between the models.
        EXPECT_THAT(Texts(lines.begin(), lines.begin() + 5),
                    ElementsAre("Lucros|150,50|(50,00)", "Reservas|0,00|0,00", "Reserva A|500,00|0,00", "Reserva B|(500,00)|0,00",
                                testing::StartsWith("TOTAL DO ")))
            << model;
    }
}

// Deleting entry 1 takes away the only liability, 100,00, and leaves the equity of 1.150,50 alone
// on its side. The side must still get its heading, its total and the closing text with the
// signatures, although no liability row is there to start it.
TEST(BalanceSheetEquity, ASideWithNothingButEquityAddsUpAndIsSigned) {
    for (const int model : {5, 6, 8, 9}) {
        const auto printout = Print({.model = model,
                                     .params = {{"pImpReconhecimento", "Exato."}, {"pImpAssAtivPass", "1"}},
                                     .changes = "delete from LCTOCTB where CHAVELCTOCTB = 1;"});
        EXPECT_EQ(LastAmounts(printout, 2), "|1.150,50") << model;
        EXPECT_EQ(printout.Find("Exato.").page, 2) << model;
        EXPECT_EQ(Page(printout, 2).front(), "Passivo") << model;  // the heading of the side that the equity makes up
    }
}

// In 2025 the capital of 1.000,00 and the losses cancel out, so the sum has no sign to choose a
// side by. Without title 23, account 24 is the first row: its positive 1.000,00 puts the block
// with the liabilities. When only titles print that account is passed over, and the first row is
// Resultados with -1.000,00, which puts the block with the assets, inverted.
TEST(BalanceSheetEquity, WhenItAddsUpToZeroItsFirstRowGivesTheSideAndTakesTheTitle) {
    const auto print = [](const char* titlesOnly) {
        return Print({.model = 5, .year = 2025, .params = {{"pImpSintetica", titlesOnly}}, .changes = R"(
            delete from PLANOESPEC where CONTACTB = 23;
            update PLANOESPEC set CLASSIFCONTA = '2.2.01' where CONTACTB = 24;)"});
    };
    EXPECT_THAT(From(print("0"), 2, "PATRIMÔNIO"),
                ElementsAre("PATRIMÔNIO LÍQUIDO|1.000,00", "Resultados|(1.000,00)", "Lucros|(1.000,00)",
                            "TOTAL DO PATRIMÔNIO LÍQUIDO|0,00", "TOTAL DO PASSIVO + PATRIMÔNIO LÍQUIDO|1.600,00"));
    EXPECT_THAT(From(print("1"), 1, "PASSIVO A"), ElementsAre("PASSIVO A DESCOBERTO|1.000,00", "TOTAL DO PASSIVO A DESCOBERTO|0,00",
                                                              "TOTAL DO ATIVO + PASSIVO A DESCOBERTO|1.600,00"));
}

// The configured equity is account 24, which is no title. If printing titles only dropped its
// amount, the side would close at 250,50 instead of 1.250,50.
TEST(BalanceSheetEquity, AnEquityOfOneAccountCountsWhenOnlyTitlesPrint) {
    for (const int model : {5, 6, 8, 9}) {
        const auto printout =
            Print({.model = model, .params = {{"pImpSintetica", "1"}}, .changes = "update DEFPLANOESPEC set CONTACTB = 24;"});
        EXPECT_EQ(LastAmounts(printout, 2), "|1.250,50") << model;
    }
}

// Three settings would each hide account 24: the list of classifications leaves out 2.2, the
// exclusion list names it, and the account itself is marked. The line still has to print, since
// the equity is needed for the sides to agree.
TEST(BalanceSheetEquity, ItsLinesIgnoreTheListsAndTheMarkNeverToPrint) {
    const auto printout = Print({.model = 5,
                                 .params = {{"pClassifConta", "1;2.1"}, {"pClassifContaExc", "2.2"}},
                                 .changes = "update PLANOESPEC set EMITIRBALANCO = 9 where CONTACTB = 24;"});
    EXPECT_TRUE(printout.Has("Quotas|1.000,00"));
}

TEST(BalanceSheetEquity, UnusualChartsPrintLikeTheUsualOne) {
    // The first chart adds 3 to the leading digit, so 2.2 becomes 5.2, and the group settings move
    // along. The second turns 2.2.01 into 2.2'.01, which any SQL built from the classification
    // must quote. The third gives account 26 the same classification as the equity title.
    const char* charts[] = {
        // Assets in group 4 and liabilities in group 5.
        R"(update PLANOESPEC set CLASSIFCONTA = (substr(CLASSIFCONTA, 1, 1) + 3) || substr(CLASSIFCONTA, 2) where CLASSIFCONTA < '3';
           update CFGPLANOESPEC set TIPOGRUPO1 = null, TIPOGRUPO2 = null, TIPOGRUPO4 = 1, TIPOGRUPO5 = 2, NATURGRUPO4 = 1,
                                    NATURGRUPO5 = -1;)",
        // A quote in the equity's classification.
        "update PLANOESPEC set CLASSIFCONTA = '2.2''' || substr(CLASSIFCONTA, 4) where CLASSIFCONTA like '2.2%';",
        // An account that shares it.
        "update PLANOESPEC set CLASSIFCONTA = '2.2' where CONTACTB = 26;",
    };
    // The years 2023 and 2022 put the equity on both sides at once, so each chart is tried with a
    // deficit and a surplus.
    for (const char* chart : charts) {
        const auto printout = Print({.model = 5, .year = 2023, .before = 2022, .changes = chart});
        EXPECT_EQ(Page(printout, 1).back(), "TOTAL DO ATIVO + PASSIVO A DESCOBERTO|1.600,00|1.250,50") << chart;
        EXPECT_EQ(Page(printout, 2).back(), "TOTAL DO PASSIVO + PATRIMÔNIO LÍQUIDO|1.600,00|1.250,50") << chart;
    }
}

// 2.2.01 becomes 4.01, so the equity is no longer below the liabilities' group but in a group of
// the same type. Page 2 must still add both, 100,00 + 1.150,50, and the signatures come after the
// equity.
TEST(BalanceSheetEquity, AnEquityGroupOfItsOwnFollowsTheLiabilitiesAndIsSigned) {
    const auto printout = Print({.model = 5, .params = {{"pImpReconhecimento", "Exato."}, {"pImpAssAtivPass", "1"}}, .changes = R"(
        update PLANOESPEC set CLASSIFCONTA = '4' || substr(CLASSIFCONTA, 4) where CLASSIFCONTA like '2.2%';
        update CFGPLANOESPEC set TIPOGRUPO4 = 2, NATURGRUPO4 = -1;)"});
    EXPECT_EQ(Page(printout, 2).back(), "TOTAL DO PASSIVO + PATRIMÔNIO LÍQUIDO|1.250,50");
    EXPECT_EQ(printout.Find("Exato.").page, 2);
}

// With no account configured the company gives a message and no page. An account that the chart
// does not have, 999, gives no page either.
TEST(BalanceSheetEquity, ACompanyWithoutItsEquityAccountIsSkipped) {
    const auto unconfigured = Print({.model = 5, .changes = "delete from DEFPLANOESPEC;"});
    EXPECT_THAT(unconfigured.Messages(), ElementsAre("Empresa: 0001 Alfa - Falta configurar Conta do Patrimônio Líquido!"));
    EXPECT_THAT(unconfigured.pages, IsEmpty());
    EXPECT_THAT(Print({.model = 9, .changes = "update DEFPLANOESPEC set CONTACTB = 999;"}).pages, IsEmpty());
}

}  // namespace
}  // namespace sheet
