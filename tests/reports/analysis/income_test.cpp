// The analysis of the income statement.
#include "tests/reports/analysis/analysis_books.h"

namespace analysis {
namespace {

constexpr char kReport[] = "rlIncomeTrendReview", kVertical[] = "rlIncomeTrendReview-vertical";
constexpr int kLine = 8, kBlank = 9, kTerm = 13;

// The indexes are of the growth, whatever the nature: expenses that shrink are at 37,50 of their first month, a profit that turns
// into a loss below zero. Desgaste had nothing in January, so it has no index at all.
TEST(IncomeTrendReview, NetDebitsPrintInParenthesesAndTheirIndexesDoNot) {
    EXPECT_THAT(
        Print(kReport).Texts({kLine}),
        ElementsAre("RECEITAS|3.500,50|100,00|0,00|0,00|0,00|0,00", "Vendas|3.500,50|100,00|0,00|0,00|0,00|0,00",
                    "DESPESAS|(800,00)|100,00|0,00|0,00|(300,00)|37,50", "Ocupação|(800,00)|100,00|0,00|0,00|(200,00)|25,00",
                    "Aluguéis|(800,00)|100,00|0,00|0,00|(200,00)|25,00", "Desgaste|0,00|0,00|(100,00)",
                    "Depreciação|0,00|0,00|(100,00)", "LUCRO|2.700,50|100,00|0,00|0,00|(300,00)|(11,11)"));
}

TEST(IncomeTrendReview, ALineAndAnAccountWithOneCodeStayApart) {
    // Line 41 comes just before account 41, its only account in January; Depreciação joins it in March.
    const auto printout = Print(kVertical, {{"pContaDRE", "41"}}, R"(
        update DRE set CONTADRE = 41 where CONTADRE = 21;
        update CONTADREPLESP set CONTADRE = 41 where CONTADRE in (21, 22);)");
    // Nothing moved in February, so that column has no base and no shares.
    EXPECT_TRUE(printout.Has("Ocupação|(800,00)|(100,00)|0,00|(300,00)|(100,00)"));
    EXPECT_TRUE(printout.Has("Aluguéis|(800,00)|(100,00)|0,00|(200,00)|(66,67)"));
    EXPECT_TRUE(printout.Has("RECEITAS|3.500,50|437,56|"));
}

TEST(IncomeTrendReview, APeriodMayStartWithTheLineThatEndedTheLast) {
    const auto printout = Print(kReport, {}, R"(
        delete from DRE;
        insert into DRE (CODIGODRE, CONTADRE, CLASSIFCONTADRE, DESCRCONTADRE, NATUREZACONTADRE, TIPOCONTADRE, FORMULACONTADRE)
            values (1, 5, '1', 'FIXO', -1, 3, '40');
        delete from CONTADREPLESP;)");
    EXPECT_THAT(printout.Texts({kLine}), ElementsAre("FIXO|40,00|100,00|40,00|100,00|40,00|100,00"));
}

TEST(IncomeTrendReview, OptionsChooseAndSpaceTheLines) {
    const auto groups = Print(kReport, {{"pImpSintetica", "1"}, {"pInclLivroFol", "1"}, {"pFiltroOrigemLcto", "AI"}});
    EXPECT_THAT(Cells(groups, kLine), ElementsAre("R E C E I T A S", "D E S P E S A S", "Ocupação", "L U C R O"));
    EXPECT_THAT(groups.Messages(), ElementsAre(HasSubstr("filtros")));
    EXPECT_TRUE(groups.Find("L U C R O").bold && !groups.Find("Ocupação").bold);

    for (const auto& [skip, start] : {std::pair{"1", std::vector{kBlank, kLine, kLine, kBlank}}, {"0", std::vector(4, kLine)}}) {
        const auto lines = Print(kReport, {{"pPularLinha", skip}}).Lines({kLine, kBlank});
        for (std::size_t i = 0; i < start.size(); ++i) EXPECT_EQ(lines[i].band, start[i]) << skip;
    }
}

TEST(IncomeTrendReview, BalancesBeforeTheColumnDoNotCount) {
    const auto printout = Print(kReport, {}, "update DRE set TIPOSALDOCONTACTB = 5");
    EXPECT_TRUE(printout.Has("Aluguéis|(800,00)|100,00|0,00|0,00|(200,00)|25,00"));
}

TEST(IncomeTrendReview, EachBranchHasItsFiguresBookAndTerm) {
    const auto printout = support::Print(
        *Books(),
        {.report = kReport,
         .params = ThreeMonths({{"pImpRelCadaFilial", "1"}, {"pInclLivroFol", "1"}, {"pImpReconhecimento", "Conferido."}}),
         .books = {{.company = 1, .branch = 2, .book = 7, .sheet = 40}}});
    EXPECT_EQ(printout.Find("Vendas|3.000,00|").page, 1);
    EXPECT_EQ(printout.Find("Vendas|500,50|").page, 2);
    EXPECT_EQ(printout.Find("Livro: 7|").page, 2);
    EXPECT_THAT(printout.Texts({kTerm}), ElementsAre("Conferido.", "Conferido."));
}

TEST(IncomeTrendReview, ACompanyWithoutLayoutPrintsNoPage) {
    EXPECT_THAT(Print(kVertical, {}, "update CFGPLANOESPEC set CODIGODRE = null").pages, IsEmpty());
}

}  // namespace
}  // namespace analysis
