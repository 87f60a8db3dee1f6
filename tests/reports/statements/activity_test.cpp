// The statement by activity.
#include "tests/reports/statements/statement_books.h"

namespace statements {
namespace {

constexpr int kTitles = 10, kLine = 11;
const std::string kReport = "rlStatementByActivity";

// Retail sold 500.50 in branch 2 and paid 800 of rent; wholesale sold 3000.
const std::string kActivities = R"(
    insert into ATIVDIFERENC (CODIGOEMPRESA, CODIGOATIVDIF, DESCRATIVDIF) values (1, 1, 'Varejo'), (1, 2, 'Atacado');
    update LCTOCTB set CODIGOATIVDIF = 1 where CHAVELCTOCTB in (5, 6);
    update LCTOCTB set CODIGOATIVDIF = 2 where CHAVELCTOCTB = 4;)";

// Looks through the first page for an exact match and returns the first one, so a text that occurs
// twice yields the earlier box. A miss throws with the text itself, which names what was sought in
// the test's failure.
TRect BoxOf(const Printout& printout, const std::string& text) {
    for (const auto& shown : printout.pages.at(0).texts)
        if (shown.text == text) return shown.box;
    throw std::out_of_range{text};
}

TEST(Activities, SplitsEachAccountOverTheColumns) {
    const auto printout = Print(kReport, {}, kActivities);
    // Columns go by description, not by code: Atacado (2) stands before Varejo (1).
    EXPECT_THAT(printout.Texts({kTitles}), ElementsAre("Descrição|Atacado|Varejo|Total"));
    // Varejo's assets are 500,50 - 800,00 = (299,50); with Atacado's 3.000,00 the total is
    // 2.700,50. A column without a value adds no text, so Caixa shows two amounts: Varejo and
    // Total.
    EXPECT_THAT(printout.Texts({kLine}),
                ElementsAre("ATIVO|3.000,00|(299,50)|2.700,50", "Ativo Circulante|3.000,00|(299,50)|2.700,50",
                            "Caixa|500,50|500,50", "Bancos|(800,00)|(800,00)", "Clientes|3.000,00|3.000,00",
                            "Cliente Alfa|3.000,00|3.000,00", "RECEITAS|3.000,00|500,50|3.500,50",
                            "Vendas|3.000,00|500,50|3.500,50", "DESPESAS|800,00|800,00", "Aluguéis|800,00|800,00"));
    EXPECT_EQ(BoxOf(printout, "Varejo").width, 268);
    EXPECT_EQ(BoxOf(printout, "Total").left, 751);
    // In the same column a bracketed amount starts 4 units to the right of a plain one.
    EXPECT_EQ(BoxOf(printout, "(299,50)").left, 482 + 4);
    EXPECT_EQ(BoxOf(printout, "500,50").left, 482);
    EXPECT_TRUE(printout.Find("Clientes").bold);
    EXPECT_NE(printout.Find("Caixa").background, printout.Find("Bancos").background);
    // Five of the ten lines above remain: ATIVO, Ativo Circulante, Clientes, RECEITAS and
    // DESPESAS.
    EXPECT_EQ(Print(kReport, {{"pImpSintetica", "1"}}, kActivities).Lines({kLine}).size(), 5u);
}

TEST(Activities, AFootnoteMarksThoseThatEndedAndStaysOnItsCompanysPage) {
    // The two end dates lie on either side of the end of March, and the earlier one alone earns a
    // footnote. Company 2 has no activities and must add neither titles nor a footnote.
    const std::string ends = R"(
        update ATIVDIFERENC set DATAFINAL = '2024-03-31' where CODIGOATIVDIF = 1;
        update ATIVDIFERENC set DATAFINAL = '2024-04-01' where CODIGOATIVDIF = 2;
        insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Outra');)";
    const auto printout = Print(kReport, {{"pCodigoEmpresa", "1;2"}}, kActivities + ends);
    EXPECT_THAT(printout.Texts({kTitles, SectionRodapePagina}),
                ElementsAre("Descrição|Atacado|Varejo(1)|Total", "(1) Descontinuada em 31/03/2024"));
}

TEST(Activities, ThoseWithoutAColumnStayOutOfTheTotal) {
    // Thirteen activities in name order: Atacado, ten times B, Varejo, Zero. The first eleven fill
    // the columns.
    std::string more = kActivities;
    for (int code = 10; code < 20; ++code)
        more +=
            "insert into ATIVDIFERENC (CODIGOEMPRESA, CODIGOATIVDIF, DESCRATIVDIF) values (1, " + std::to_string(code) + ", 'B');";
    more += "insert into ATIVDIFERENC (CODIGOEMPRESA, CODIGOATIVDIF, DESCRATIVDIF) values (1, 3, 'Zero');";
    const auto printout = Print(kReport, {}, more);
    // Varejo's 500,50 is missing from the total too, so the total is the sum of the columns shown,
    // not of the account.
    EXPECT_EQ(printout.Find("Vendas").Text(), "Vendas|3.000,00|3.000,00");
    EXPECT_THAT(printout.Messages(),
                ElementsAre("A empresa 'Comercial Aurora Ltda' apresenta mais de 11 atividades, as atividades excedentes('Varejo', "
                            "'Zero') não serão demonstradas por falta de espaço no relatório."));
    // With no activities left, the account still prints, with a zero total.
    EXPECT_EQ(Print(kReport, {}, kActivities + "delete from ATIVDIFERENC;").Find("Vendas").Text(), "Vendas|0,00");
}

TEST(Activities, EachBranchPrintsButTheDialogsRowsAreRefused) {
    standin::Request request{kReport, FirstQuarter({{"pImpRelCadaFilial", "1"}, {"pInclLivroFol", "1"}, {"pAssinCont", "1"}})};
    const auto printout = support::Print(*Books(kActivities), request);
    EXPECT_EQ(printout.Find("Vendas|3.000,00|3.000,00").page, 1);
    EXPECT_EQ(printout.Find("Vendas|500,50|500,50").page, 2);
    EXPECT_THAT(CountPerPage(printout, 15), ElementsAre(1, 1));

    // The row is refused even though it is disabled: its presence is enough.
    request.books = {{.company = 1, .branch = 2, .enabled = false}};
    EXPECT_THAT([&] { support::Print(*Books(kActivities), request); },
                testing::ThrowsMessage<standin::UsageError>(testing::HasSubstr("does not number books by branch")));
}

}  // namespace
}  // namespace statements
