// The ratios report in its three forms.
#include "formula_books.h"

namespace formulas {
namespace {

// Runs the ratios report over small books with four ratio definitions, and in one test over the
// sample books, and compares the printed text, charts, pages and warnings with expected figures.
// Print builds the books from kRatios plus a test's own SQL and prints the first quarter unless
// the parameters give other dates. The tests then pick lines out of the printout by band number
// and read their cells. These constants are those band numbers, so they have to follow the layout
// of the report.
constexpr int kCaptions = 10, kRatio = 11, kPeriods = 12, kChart = 13, kTerm = 18;

// 1: current assets over current liabilities. 2: the result over the average assets. 3 has no lines.
const std::string kRatios = kSigners + R"(
    insert into PLESPINDICE (CODIGOEMPRESA, CODIGOINDICE, DESCRINDICE, TIPORESULTADO, NUMERODECIMAL, OBSERVACAO, ORIGEMDADO) values
        (1, 1, 'Liquidez', 1, 3, 'Há [INDICE], só [indice] [sic ação].', 1), (1, 2, 'Retorno', 2, 2, 'Rende [Indice].', 1),
        (1, 3, 'Vazio', 1, 2, null, 1), (1, 4, 'Inativo', 1, 2, null, 0);
    insert into PLESPINDICESEQ (CODIGOEMPRESA, CODIGOINDICE, TIPOINDICE, SEQ, CONTACTB, TIPOSALDO, OPERACAO) values
        (1, 1, 2, 1, 10, 5, 1), (1, 1, 1, 1, 20, 5, 1),
        (1, 2, 2, 1, 3, 2, 1), (1, 2, 2, 2, 4, 2, 2), (1, 2, 1, 1, 1, 6, 1), (1, 4, 2, 1, 10, 5, 1);
)";

// The changes run after the inserts of kRatios, so a test can update or delete ratio lines as well
// as add entries.
Printout Print(const ParamValues& params = {}, const std::string& changes = {}) {
    return support::Print(*support::SmallBooks(kRatios + changes), "rlRatios", FirstQuarter(params));
}

TEST(Ratios, ShowsNumeratorDenominatorResultAndObservation) {
    const auto printout = Print();
    EXPECT_THAT(printout.Texts({kRatio}), ElementsAre("Liquidez|14.500,500|= R$ 2,417|6.000,000|Há 2,417, só 2,417 [sic ação].",
                                                      "Retorno|2.400,50|x 100 = 14,82%|16.200,25|Rende 14,82."));
    EXPECT_TRUE(printout.Has("Período de 01/01/2024 a 31/03/2024"));
}

TEST(Ratios, CopesWithOddFormulas) {
    // The new denominator is 0.10 + 0.20 - 0.30. In binary floating point that leaves about
    // 5.6e-17 rather than zero, and dividing by such a residue would print an enormous percentage
    // where 0,00% is expected.
    const std::string cancelling = R"(
        insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CODIGOESTAB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB) values
            (1, 20, '2024-02-01', 1, 23, 15, 0.10), (1, 21, '2024-02-01', 1, 24, 15, 0.20);
        delete from PLESPINDICESEQ where TIPOINDICE = 1;
        insert into PLESPINDICESEQ values (1, 2, 1, 1, 23, 3, 1), (1, 2, 1, 2, 24, 3, 1), (1, 2, 1, 3, 15, 4, 2);)";
    // In the second case kind 7 makes account 3 count as zero, so only the 1,100 taken away for
    // account 4 is left. In the third, 2,400.50 rounds to 2.401, away from zero rather than to the
    // even 2.400.
    const std::pair<std::string, std::string> cases[] = {
        {cancelling, "2.400,50|x 100 = 0,00%|0,00"},
        {"update PLESPINDICESEQ set TIPOSALDO = 7 where CONTACTB = 3;", "-1.100,00|x 100 = -6,79%|16.200,25"},
        {"update PLESPINDICE set NUMERODECIMAL = 0;", "2.401|x 100 = 15%|16.200"}};
    for (const auto& [changes, figures] : cases)
        EXPECT_THAT(Print({{"pCodigoIndice", "2"}}, changes).Texts({kRatio}), ElementsAre(HasSubstr("Retorno|" + figures + "|")));
}

TEST(Ratios, ComparesWithTwoPeriodsOfAsManyMonthsOrDays) {
    // The whole year steps back by twelve months and March by one, so February gets its 29 days of
    // 2024. The ten days from 10 to 19 March are no whole month and step back by ten days, across
    // the end of February.
    const Texts cases[] = {{"01/01/2024", "31/12/2024", "01/01/2023 a 31/12/2023|01/01/2022 a 31/12/2022"},
                           {"01/03/2024", "31/03/2024", "01/02/2024 a 29/02/2024|01/01/2024 a 31/01/2024"},
                           {"10/03/2023", "19/03/2023", "28/02/2023 a 09/03/2023|18/02/2023 a 27/02/2023"}};
    for (const auto& dates : cases) {
        const auto printout = Print({{"pModeloIndice", "2"}, {"pDataInicial", dates[0]}, {"pDataFinal", dates[1]}});
        EXPECT_THAT(printout.Texts({kCaptions}), ElementsAre("Índice|" + dates[0] + " a " + dates[1] + "|" + dates[2]));
        EXPECT_FALSE(printout.Has("Período de"));
    }
}

// March loses 300 on average assets of 20,550.50; February stands still; January earns 2,700.50 on 16,350.25.
TEST(Ratios, ChartsThePlainQuotientsOfThreePeriods) {
    // Only the start changes, so the period is March alone and the two earlier ones are February
    // and January. The percent sign is a cell of its own here.
    const auto printout = Print({{"pModeloIndice", "2"}, {"pDataInicial", "01/03/2024"}});
    EXPECT_THAT(printout.Texts({kPeriods}), ElementsAre("Liquidez|2,417|2,450|2,450", "Retorno|-1,46|%|0,00|%|16,52|%"));
    const auto& charts = printout.pages.at(0).charts;
    ASSERT_EQ(charts.size(), 2);
    const auto& series = charts[1].series;
    ASSERT_EQ(series.size(), 3);
    // Series run from the latest period to the earliest, so index 2 is January. The points hold
    // the quotient itself, about 0.165, and not the 16,52 of the printed line.
    EXPECT_EQ(series[2].titulo, "01/01/2024 a 31/01/2024");
    EXPECT_DOUBLE_EQ(series[0].pontos.at(0).valor, -300 / 20550.50);
    EXPECT_DOUBLE_EQ(series[2].pontos.at(0).valor, 2700.50 / 16350.25);
}

// Model 3 prints the lines of the comparison but fills in the current period only. February and
// January show zeros with the decimals of each ratio, and the chart band adds no text.
TEST(Ratios, AnUnknownModelPrintsZerosForTheEarlierPeriods) {
    const auto printout = support::PrintUnchecked(*support::SmallBooks(kRatios), "rlRatios",
                                                  FirstQuarter({{"pModeloIndice", "3"}, {"pDataInicial", "01/03/2024"}}));
    EXPECT_THAT(printout.Texts({kPeriods, kChart}), ElementsAre("Liquidez|2,417|0,000|0,000", "Retorno|-1,46|%|0,00|%|0,00|%"));
}

TEST(Ratios, ThreePeriodsEqualThreeSingleRunsOfTheSample) {
    const auto compared = support::Print(support::Sample(), "rlRatios", {{"pModeloIndice", "2"}, {"pDataInicial", "01/10/2025"}});
    const auto lines = compared.Lines({kPeriods});
    const std::pair<std::string, std::string> quarters[] = {
        {"01/10/2025", "31/12/2025"}, {"01/07/2025", "30/09/2025"}, {"01/04/2025", "30/06/2025"}};
    // Column 0 holds the name of the ratio, so the quarters, latest first, match columns 1 to 3.
    for (std::size_t column = 1; const auto& [start, end] : quarters) {
        const auto single =
            support::Print(support::Sample(), "rlRatios", {{"pDataInicial", start}, {"pDataFinal", end}}).Lines({kRatio});
        ASSERT_EQ(single.size(), lines.size());
        for (std::size_t ratio = 0; ratio < lines.size(); ++ratio) {
            auto cells = lines[ratio].cells;
            // Without the percent cells, a percentage line and a plain one have their periods in
            // the same columns.
            std::erase(cells, "%");
            // Cell 2 of a single run reads like "= R$ 2,417" or "x 100 = 14,82%". The leading
            // space keeps 4,82 from matching the tail of 14,82.
            EXPECT_THAT(single[ratio].cells.at(2), HasSubstr(" " + cells.at(column)));
        }
        ++column;
    }
    // A ratio's chart must be on the same page as its line.
    const auto charts = compared.Lines({kChart});
    for (std::size_t ratio = 0; ratio < lines.size(); ++ratio) EXPECT_EQ(charts.at(ratio).page, lines[ratio].page);
}

TEST(Ratios, EachCompanyHasItsOwnFiguresAndItsTermUnderItsOwnHeader) {
    const std::string second = kSecondCompany + R"(
        insert into PLESPINDICE (CODIGOEMPRESA, CODIGOINDICE, DESCRINDICE) values (2, 1, 'Giro'), (2, 3, 'Vazio');
        insert into PLESPINDICESEQ values (2, 1, 2, 1, 31, 2, 1), (2, 1, 1, 1, 41, 2, 1);)";
    // Twice the head office's entries give 6,000 / 1,600 = 3.75 for company 2, so figures of
    // company 1 leaking in would change the quotient.
    EXPECT_THAT(Print({{"pCodigoEmpresa", "1;2"}}, second).Texts({kRatio}), Contains("Giro|6.000,00|= R$ 3,75|1.600,00"));

    const auto termed = Print({{"pCodigoEmpresa", "1;2"}, {"pImpReconhecimento", "Exato."}}, second);
    ASSERT_EQ(termed.Lines({kTerm}).size(), 2);
    EXPECT_EQ(termed.Lines({kTerm})[0].page, termed.Find("0001 Comercial Aurora").page);
    EXPECT_EQ(termed.Lines({kTerm})[1].page, termed.Find("0002 Beta").page);
    // Headers and terms alone are no report.
    EXPECT_THAT(Print({{"pCodigoEmpresa", "1;2"}, {"pCodigoIndice", "3"}, {"pImpReconhecimento", "Exato."}}, second).pages,
                IsEmpty());
    EXPECT_THAT(Print({{"pCodigoEstab", "3"}, {"pImpReconhecimento", "Exato."}}).pages, IsEmpty());
}

// Header and captions leave 976 of the page, and the separator takes 8.
TEST(Ratios, ASeparatorStartsNoPage) { EXPECT_THAT(Print({{"pTamanhoBanda", "972"}}).pages, testing::SizeIs(2)); }

// Only branch 2 has numbers in the request, and they must reach the header of that branch.
TEST(Ratios, EachBranchTakesTheNumbersOfTheDialog) {
    const standin::Request request{.report = "rlRatios",
                                   .params = FirstQuarter({{"pImpRelCadaFilial", "1"}, {"pInclLivroFol", "1"}}),
                                   .books = {{.company = 1, .branch = 2, .book = 7, .sheet = 40}}};
    EXPECT_THAT(support::Print(*support::SmallBooks(kRatios), request).Find("Filial: 2").cells,
                testing::IsSupersetOf({"Livro: 7", "Folha: 40"}));
}

TEST(Ratios, WarnsOfASpacingBelowWhatTheModelNeeds) {
    // Each spacing is one below the least its model accepts: 112 for the plain model, 144 for the
    // comparison with charts and 16 for the comparison without them. The text after the number in
    // the expected message keeps 112 from matching a longer number.
    const std::pair<ParamValues, std::string> cases[] = {
        {{{"pTamanhoBanda", "111"}}, "112"},
        {{{"pTamanhoBanda", "143"}, {"pModeloIndice", "2"}}, "144"},
        {{{"pTamanhoBanda", "15"}, {"pModeloIndice", "2"}, {"pImprimirComoGrafico", "0"}}, "16"}};
    for (const auto& [params, least] : cases)
        EXPECT_THAT(Print(params).Messages(), ElementsAre(HasSubstr("abaixo de " + least + " no")));
    EXPECT_THAT(Print().Messages(), IsEmpty());
}

}  // namespace
}  // namespace formulas
