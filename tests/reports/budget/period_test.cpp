// The comparison over a range of months: its three listings, and the actuals that it takes out.
#include <map>

#include "tests/reports/budget/budget_books.h"

namespace budget {
namespace {

// Each constant is one name and value of a parameter list, so a test can place it among literal
// pairs inside the same braces.
const ParamValues::value_type kOriginal{"pCodigoTipoOrcamento", "1"}, kOnlyBudgeted{"pListaCtaOrcZero", "0"},
    kTotalsBelow{"pTotalEmBaixo", "1"};

TEST(Period, ARangeIsTheSumOfItsMonths) {
    const auto printout = Print(kPeriod, {{"pDataFinal", "01/02/2025"}, {"pDataRealizadoFinal", "01/02/2025"}});
    // The cells after the account are budget, actual, difference and percentage: 1,100.00 -
    // 1,250.00 is (150.00), and 1,100.00 / 1,250.00 is 88.00 per cent.
    EXPECT_EQ(printout.Find("Balcão").Text(), "Balcão|1.250,00|1.100,00|(150,00)|88,00");
    EXPECT_TRUE(printout.Has("Orçado: 01/2025 a 02/2025      Realizado: 01/2025 a 02/2025"));
    // The two ranges are independent: when the end of the budget's range moves alone, the budget
    // still sums to 1,250.00 while the actual stays at 900.00.
    EXPECT_TRUE(Print(kPeriod, {{"pDataFinal", "01/02/2025"}}).Has("Balcão|1.250,00|900,00"));
}

TEST(Period, TheSamplesActualsAreItsTrialBalanceMovements) {
    constexpr int kTrialLine = 10;
    // Both maps are keyed by the printed description, which matches a line of one report with a
    // line of the other. In the trial balance an S in cell 1 moves the description on to cell 2.
    std::map<std::string, double> movements;
    // The result accounts open the year with nothing, so their closing balance is their movement.
    for (const auto& line : support::Print(support::Sample(), "rlTrialBalances", {{"pClassifConta", "3;4"}}).Lines({kTrialLine}))
        movements[line.cells.at(line.cells[1] == "S" ? 2 : 1)] = support::Amount(line.cells.back());

    // A single budget type is asked for, because a second one would list the same descriptions
    // again and overwrite their entries. Accounts without a budget are let in, since the trial
    // balance has them too.
    std::map<std::string, double> actuals;
    for (const auto& line :
         support::Print(support::Sample(), kPeriod, {kOriginal, {"pClassifConta", "3;4"}, {"pListaCtaOrcZero", "1"}})
             .Lines({kLine})) {
        // The comparison serves as an index: S|Pessoal|500,00|400,00 has its description in cell 1
        // and its actual in cell 3, while Balcão|1.250,00|1.100,00 has them in cells 0 and 2.
        const int description = line.cells[0] == "S";
        actuals[line.cells[description]] = support::Amount(line.cells.at(description + 2));
    }
    // Two empty maps would be equal, so the size is checked first. Comparing doubles exactly works
    // here because both sides are parsed from printed amounts by the same function.
    EXPECT_GT(actuals.size(), 20u);
    EXPECT_EQ(actuals, movements);
}

TEST(Period, ActualsWithoutABudgetLeaveEveryTitleOverThem) {
    // Prêmios shares the classification of Pessoal.
    for (const char* mode : {"0", "2"}) {
        const auto printout = Print(kPeriod, {kOnlyBudgeted, {"pRelacionarFiliais", mode}});
        EXPECT_FALSE(printout.Has("Prêmios"));
        // With the 30.00 of Prêmios left in, the actual would be 430.00. It has to leave Despesas
        // as well, which then shows 450.00 and not 480.00.
        EXPECT_EQ(printout.Find("Pessoal").Text(), "S|Pessoal|500,00|400,00|(100,00)|80,00");
        EXPECT_EQ(printout.Find("Despesas").Text(), "S|Despesas|540,00|450,00|(90,00)|83,33");
        // This is Despesas under the other budget type; 50.00 of 60.00 gives the same 83.33 as
        // 450.00 of 540.00.
        EXPECT_TRUE(printout.Has("S|Despesas|60,00|50,00|(10,00)|83,33"));
    }

    // Once accounts with actuals alone are listed, Prêmios has its own line and its 30.00 counts
    // in the title again: 400.00 + 30.00.
    const auto listed = Print(kPeriod, {kOnlyBudgeted, {"pListaCtaReal", "1"}});
    EXPECT_TRUE(listed.Has("Prêmios|0,00|30,00") && listed.Has("Pessoal|500,00|430,00"));

    // Turned into a refund, the 30 of Prêmios comes out of Pessoal just the same, and prints with it when it is asked for.
    const std::string refund = "update LCTOCTB set CONTACTBDEB = 11, CONTACTBCRED = 44 where CHAVELCTOCTB = 6;";
    for (const char* mode : {"0", "2"}) {
        const auto printout = Print(kPeriod, {kOnlyBudgeted, {"pRelacionarFiliais", mode}}, refund);
        EXPECT_FALSE(printout.Has("Prêmios"));
        // The refund counts as -30.00, so leaving it in would give 370.00. Taking it out adds
        // 30.00 back and ends at the same 400.00 as before.
        EXPECT_EQ(printout.Find("Pessoal").Text(), "S|Pessoal|500,00|400,00|(100,00)|80,00");
        EXPECT_EQ(printout.Find("Despesas").Text(), "S|Despesas|540,00|450,00|(90,00)|83,33");
    }
    const auto refundListed = Print(kPeriod, {kOnlyBudgeted, {"pListaCtaReal", "1"}}, refund);
    EXPECT_TRUE(refundListed.Has("Prêmios|0,00|(30,00)") && refundListed.Has("Pessoal|500,00|370,00"));
}

TEST(Period, EachListingKeepsItsTotalsAndHeadingsWithTheirType) {
    // The first rows of type 2 have no budget and are passed over.
    const struct {
        ParamValues params;
        // The amounts are actuals, so totals can be checked by hand: Balcão=900 and Site=100 make
        // Vendas=1.000, and Matriz=600 with Loja=300 make BALCÃO=900. With pRelacionarFiliais at
        // 3, Site has one branch and prints with neither heading nor total.
        const char* outline;
    } cases[] = {
        {{kTotalsBelow},
         "[0001 Original] Receitas Vendas Balcão=900 Site=100 *** Total Vendas=1.000 _ *** Total Receitas=1.000 Despesas Luz=50 "
         "Pessoal Salários=400 *** Total Pessoal=400 _ *** Total Despesas=450 / [0002 Revisado] Despesas Luz=50 *** Total "
         "Despesas=50"},
        {{{"pImpSintetica", "1"}, {"pQuebraTipoOrcamento", "0"}},
         "[0001 Original] _ Receitas=1.000 Vendas=1.000 Despesas=450 Pessoal=400 _ [0002 Revisado] _ Despesas=50"},
        {{{"pImpSintetica", "1"}, kTotalsBelow, {"pPularLinha", "1"}, {"pClassifConta", "4"}},
         "[0001 Original] _ Despesas _ Pessoal *** Total Pessoal=400 _ *** Total Despesas=450 "
         "/ [0002 Revisado] _ Despesas *** Total Despesas=50"},
        {{{"pImpAnalitica", "1"}, {"pQuebraGrupo", "1"}},
         "[0001 Original] _ Balcão=900 Site=100 / [0001 Original|Continuação...] _ Luz=50 Salários=400 / [0002 Revisado] _ Luz=50"},
        {{{"pImpAnalitica", "1"}, {"pPularLinhaAnal", "1"}, {"pRelacionarFiliais", "1"}, {"pClassifConta", "3"}},
         "[0001 Original] _ Balcão Matriz=600 _ Balcão Loja=300 _ Site Matriz=100"},
        {{{"pImpAnalitica", "1"}, {"pRelacionarFiliais", "3"}, {"pClassifConta", "3"}},
         "[0001 Original] _ BALCÃO Balcão Matriz=600 Balcão Loja=300 _ Site Matriz=100"},
        {{kTotalsBelow, {"pRelacionarFiliais", "3"}, {"pPularLinha", "1"}, {"pClassifConta", "3"}},
         "[0001 Original] _ Receitas _ Vendas _ BALCÃO Balcão Matriz=600 Balcão Loja=300 *** Total BALCÃO=900 _ Site Matriz=100 "
         "*** Total Vendas=1.000 _ *** Total Receitas=1.000"},
    };
    // The bindings are a copy, since the table is const and each parameter list still gets
    // kOnlyBudgeted appended.
    for (auto [params, outline] : cases) {
        params.push_back(kOnlyBudgeted);
        EXPECT_EQ(Outline(Print(kPeriod, params)), outline);
    }
}

TEST(Period, AnAccountsTotalPrintsBeforeADeeperAccount) {
    const std::string deeper = "update PLANOESPEC set CLASSIFCONTA = '4.2.01' where CONTACTB = 43;";
    // With pRelacionarFiliais at 2 an account gets a heading and a total even for a single branch:
    // SALÁRIOS has Salários Loja=400 alone and still closes with a total of 400.
    EXPECT_EQ(
        Outline(Print(kPeriod,
                      {kOnlyBudgeted, kTotalsBelow, {"pImpAnalitica", "1"}, {"pRelacionarFiliais", "2"}, {"pClassifConta", "4"}},
                      deeper)),
        "[0001 Original] _ LUZ Luz Matriz=50 *** Total LUZ=50 _ SALÁRIOS Salários Loja=400 *** Total SALÁRIOS=400 "
        "/ [0002 Revisado] _ LUZ Luz Matriz=50 *** Total Luz=50");
}

TEST(Period, TheFormRequiresAnOptionOnlyWhileItCounts) {
    // The first name of a pair is the flag, the second the option that it switches off.
    // pImpSintetica and pImpAnalitica stand in both orders because each rules out the other.
    const std::pair<const char*, const char*> dependencies[] = {{"pImpSintetica", "pImpAnalitica"},
                                                                {"pImpSintetica", "pPularLinhaAnal"},
                                                                {"pImpAnalitica", "pImpSintetica"},
                                                                {"pImpAnalitica", "pPularLinha"},
                                                                {"pListaCtaOrcZero", "pListaCtaReal"}};
    const auto books = Books();
    for (const auto& [flag, dependent] : dependencies) {
        const auto refusal = [&](const char* value) {
            // The value is captured by copy because the parameter is gone by the time the returned
            // lambda runs. The dependent option is sent blank: with the flag at 0 that is a
            // missing value, and with the flag at 1 its mere presence is refused.
            return [&, value] { support::PrintUnchecked(*books, kPeriod, {{flag, value}, {dependent, ""}}); };
        };
        EXPECT_THAT(refusal("0"), testing::ThrowsMessage<standin::UsageError>(testing::HasSubstr("needs a value"))) << dependent;
        EXPECT_THAT(refusal("1"), testing::ThrowsMessage<standin::UsageError>(
                                      testing::HasSubstr(std::string{dependent} + " does not apply with " + flag + " = 1.")))
            << dependent;
    }
}

}  // namespace
}  // namespace budget
