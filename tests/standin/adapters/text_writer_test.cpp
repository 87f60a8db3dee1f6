// Rows and columns of the text output.
#include "standin/adapters/text_writer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/errors.h"
#include "host/text.h"
#include "standin/engine/typesetting.h"
#include "tests/standin/adapters/pages.h"

namespace standin {
namespace {

std::string TextOf(const HandMadePage& built, int copies = 1) {
    std::ostringstream out;
    TextWriter writer{out};
    while (copies-- > 0) writer.Write(built.page);
    return out.str();
}

TEST(TextWriter, AmountsStayInLineWithTheirSignsOutside) {
    HandMadePage page;
    page.Band().Left(30, "Ações").Right(150, "1.234,56");
    page.Band().Left(30, "  Caixa").Right(150, "7,00", ")");
    page.Band().Right(150, "80,00", " D");
    page.Band().Right(150, "(9,00").Left(151, ")");
    EXPECT_EQ(TextOf(page),
              "Ações       1.234,56\n"
              "  Caixa         7,00)\n"
              "               80,00 D\n"
              "               (9,00)\n");
}

// Monospaced letters are wider than the paper's, so a text within its box may still reach the next column.
TEST(TextWriter, ACollisionWithinABoxMovesTheWholeColumnAndItsRule) {
    HandMadePage page;
    page.Band().Left(30, "Imobiliz").Right(90, "10,00");
    page.Band().Left(30, "a").Left(30, "b").Right(90, "2,00");
    page.Band(4).Rule(30, 90, 2);
    page.Band().Right(90, "12,00");
    EXPECT_EQ(TextOf(page),
              "Imobiliz 10,00\n"
              "a b       2,00\n"
              "--------------\n"
              "         12,00\n");
}

/// As the engine cuts the last text, which is too wide for its box on paper.
HandMadePage& AsOnPaper(HandMadePage& page, int width) {
    page.page.texts.back().box.width = width;
    Place(page.page.texts.back(), false);
    return page;
}

// What the paper cuts to fit its box gives way to the next text, so that the amounts keep their columns on every row; a branch's
// short name after it stays whole. Any text gives way at the paper's edge, but an amount is never cut.
TEST(TextWriter, ATextThatThePaperCutsGivesWayToTheNextTextAndToTheEdge) {
    HandMadePage page;
    AsOnPaper(page.Band().Left(30, "Disponibilidades em bancos e aplicações"), 90).Right(210, "1.000,00");
    page.Band().Left(30, "Caixa").Right(210, "5,00");
    AsOnPaper(page.Band().Left(30, "Bancos Conta Movimento"), 70).Left(90, "Nota 3");
    AsOnPaper(page.Band().Left(30, ComApelidoEstab("Vale do Itajaí Agência Centro Conta Corrente", "Matriz")), 120)
        .Right(210, "2,00");
    EXPECT_EQ(TextOf(page),
              "Disponibilidades em…  1.000,00\n"
              "Caixa                     5,00\n"
              "Bancos C… Nota 3\n"
              "Vale do Itajaí Ag… Matriz 2,00\n");
}

// A text that the paper shows whole moves the next column, unless that would take an amount past the paper's edge (131 columns
// here): then every text of words gives way, though no code or date. Only what the paper cuts and words are cut at the edge, and
// an amount never.
TEST(TextWriter, APageThatWouldPassThePapersEdgeHasEveryTextOfWordsGiveWay) {
    HandMadePage page;
    page.Band().Left(30, "Ativo fixo").Right(90, "1,00");
    page.Band().Left(30, "17/12/2025").Right(84, "2,00");
    AsOnPaper(page.Band().Left(30, std::string(140, 'z')), 400);
    page.Band().Left(30, "Mais " + std::string(130, 'w'));
    const std::string cutAtTheEdge = std::string(130, 'z') + "…\nMais " + std::string(125, 'w') + "…\n";
    EXPECT_EQ(TextOf(page), "Ativo fixo 1,00\n17/12/2025 2,00\n" + cutAtTheEdge);

    page.Band().Left(30, std::string(133, 'x'));
    page.Band().Left(30, "y").Right(30 + 133 * 6, "9.876,54");
    EXPECT_EQ(TextOf(page), "Ativ… 1,00\n17/12/2025 2,00\n" + cutAtTheEdge + std::string(133, 'x') + "\ny" + std::string(124, ' ') +
                                "9.876,54\n");
}

// What tells two lines apart, as a branch's short name does, gives way only where every description giving way still leaves a row
// past the paper's edge (131 columns here), as the list of numbers does once the short name moves the amounts' column.
TEST(TextWriter, AShortNameGivesWayOnlyAfterEveryDescription) {
    HandMadePage page;
    page.Band().Left(30, "Disponibilidades em bancos").Left(120, "Filial Joinville");
    page.page.texts.back().identifies = true;
    page.Right(210, "1,00");
    page.Band().Left(30, "Mais " + std::string(128, 'w')).Right(810, "2,00");
    const std::string cutAtTheAmount = "Mais " + std::string(119, 'w') + "… 2,00\n";
    EXPECT_EQ(TextOf(page), "Disponibilida… Filial Joinville 1,00\n" + cutAtTheAmount);

    page.Band().Right(210, "3,00").Left(240, std::string(95, '9'));
    EXPECT_EQ(TextOf(page), "Disponibilida… Filial Jo… 1,00\n" + cutAtTheAmount + std::string(26, ' ') + "3,00" +
                                std::string(5, ' ') + std::string(95, '9') + "\n");
}

// A text that ends in a figure, as an account's heading with its balance does, passes the edge or moves the next column whole,
// whether the paper cut it or not: a cut would take the figure's last digits.
TEST(TextWriter, ATextThatHoldsAnAmountIsNeverCut) {
    HandMadePage page;
    const std::string heading = "Conta: 1003   " + std::string(110, 'm') + "   Saldo anterior: 21.290,97D";
    page.Band().Left(30, heading);
    AsOnPaper(page.Band().Left(30, "Saldo anterior das contas 1.290,97D"), 60).Right(180, "3,00");
    EXPECT_EQ(TextOf(page), heading + "\nSaldo anterior das contas 1.290,97D 3,00\n");
}

// The steps of "**" that void the rest of a legal book's page are set in by blanks for the paper, where a blank is narrower: those
// that would pass the edge (131 columns here) stop at it, also where the paper cuts them, and so does any text that may not be cut
// there.
TEST(TextWriter, TheBlanksThatSetInAStepGiveWayAtThePapersEdge) {
    HandMadePage page;
    for (const int step : {25, 26, 40}) page.Band().Left(30, std::string(5 * step, ' ') + "**");
    AsOnPaper(page.Band().Left(30, std::string(255, ' ') + "**"), 500);
    page.Band().Left(30, std::string(140, ' ') + "1.1.01.001");
    const std::string atTheEdge = std::string(129, ' ') + "**\n";
    EXPECT_EQ(TextOf(page),
              std::string(125, ' ') + "**\n" + atTheEdge + atTheEdge + atTheEdge + std::string(121, ' ') + "1.1.01.001\n");
}

TEST(TextWriter, EveryBandKeepsARowOfItsOwnWhateverItsHeight) {
    for (const int height : {3, 10, 13, 16, 21}) {
        HandMadePage page;
        for (const char* text : {"a", "b", "c", "d", "e"}) page.Band(height).Left(30, text);
        EXPECT_EQ(TextOf(page), "a\nb\nc\nd\ne\n") << height;
    }
}

TEST(TextWriter, ARuleShowsOnlyWhereTheLinesLeaveItRoom) {
    HandMadePage page;
    page.Band(20).Left(30, "Conta").Rule(30, 60, 19);
    page.Band().Left(30, "a").Rule(30, 60, 15);
    page.Band().Left(30, "b");
    EXPECT_EQ(TextOf(page), "Conta\n-----\na\nb\n");
}

TEST(TextWriter, OnlyPagesAndRowsBreakTheText) {
    HandMadePage page;
    page.Band().Band().Left(30, "a\fb\n\x1B[0m S\xE3o");
    EXPECT_EQ(TextOf(page, 2), "\na b  [0m São\n\f\na b  [0m São\n");
}

TEST(TextWriter, ListsThePointsOfAChart) {
    HandMadePage page;
    page.Band(300).Band().Left(30, "Fim");
    page.page.charts.push_back(
        {.box = {30, 30, 700, 300}, .title = "Saldos", .series = {{.titulo = "Caixa", .pontos = {{1500, "Março"}, {-2, "Abr"}}}}});
    EXPECT_EQ(TextOf(page), "Saldos\n  Caixa\n    Março  1.500,00\n    Abr       -2,00\n\nFim\n");
}

// The writer keeps its buffers from page to page, and nothing of one page may show on the next.
TEST(TextWriter, APageReadsTheSameAfterAnyOther) {
    HandMadePage pushed;
    pushed.Band().Left(30, "Disponibilidades em bancos").Right(60, "1.000,00").Rule(30, 60, 15);
    pushed.Band().Left(30, "a").Left(120, "b").Right(150, "(1,00").Left(151, ")");
    HandMadePage plain;
    plain.Band().Left(30, "Caixa").Right(150, "2,00");
    plain.Band(4).Rule(30, 120, 2);
    std::ostringstream out;
    TextWriter writer{out};
    writer.Write(pushed.page);
    writer.Write(plain.page);
    EXPECT_EQ(out.str(), TextOf(pushed) + "\f" + TextOf(plain));
    EXPECT_EQ(TextOf(plain), "Caixa           2,00\n---------------\n");
}

// A page may have many stops, and the writer keeps the last ones that it found at hand: stops 64 units apart, and more of them
// than it keeps, must still each make a column of their own, also after a page that had few of them.
TEST(TextWriter, EveryStopKeepsItsOwnColumnHoweverManyThePageHas) {
    HandMadePage page;
    page.Band().Left(30, "a").Left(94, "b").Right(158, "1");
    page.Band().Right(158, "2").Left(94, "c").Left(30, "d");
    page.Band();
    std::string columns = "e";
    for (int x = 42; x < 30 + 70 * 12; x += 12) columns += " e";
    for (int x = 30; x < 30 + 70 * 12; x += 12) page.Left(x, "e");
    EXPECT_EQ(TextOf(page), "a          b        1\nd          c        2\n" + columns + "\n");

    HandMadePage few;
    few.Band().Left(30, "f");
    std::ostringstream out;
    TextWriter writer{out};
    for (const HandMadePage* next : {&page, &few, &page}) writer.Write(next->page);
    EXPECT_EQ(out.str(), TextOf(page) + "\f" + TextOf(few) + "\f" + TextOf(page));
}

TEST(TextWriter, RaisesWhenTheStreamFails) {
    std::ostream broken{nullptr};
    EXPECT_THROW(TextWriter{broken}.Write(HandMadePage{}.Band().Left(30, "a").page), EErro);
}

}  // namespace
}  // namespace standin
