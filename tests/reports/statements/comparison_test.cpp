// The funds statement and the statement by kind, which may show an earlier period.
#include "tests/reports/statements/statement_books.h"

namespace statements {
namespace {

constexpr int kLine = 8;
const std::string kFunds = "rlFundsSourcesUses", kByKind = "rlFinancialStatement-dre";

/// March 2024 beside January.
ParamValues MarchAndJanuary(const std::string& end = "31/01/2024") {
    return {{"pDataInicial", "01/03/2024"}, {"pInclPeriodoAnt", "1"}, {"pDataInicialPerAnt", "01/01/2024"},
            {"pDataFinalPerAnt", end},      {"pInclLivroFol", "0"},   {"pImpSintetica", "0"}};
}

TEST(Comparison, ALinePrintsWhenEitherValueIsAdmitted) {
    // The funds statement goes by the sign, the other by the line's nature.
    EXPECT_THAT(
        Print(kFunds, MarchAndJanuary()).Texts({kLine}),
        ElementsAre("RECEITAS|0,00|3.500,50", "Vendas|0,00|3.500,50", "DESPESAS|300,00|800,00", "Ocupação|200,00|800,00",
                    "Aluguéis|200,00|800,00", "Desgaste|100,00|0,00", "Depreciação|100,00|0,00", "LUCRO|(300,00)|2.700,50"));
    EXPECT_THAT(Print(kByKind, MarchAndJanuary()).Texts({kLine}),
                ElementsAre("RECEITAS|0,00|3.500,50", "Vendas|0,00|3.500,50", "DESPESAS|(300,00)|(800,00)",
                            "Ocupação|(200,00)|(800,00)", "Aluguéis|(200,00)|(800,00)", "Desgaste|(100,00)|0,00",
                            "Depreciação|(100,00)|0,00", "LUCRO|(300,00)|2.700,50"));
}

TEST(Comparison, AnAccountThatFeedsTwoLinesIsListedUnderEach) {
    const std::string twice = R"(
        insert into DRE (CODIGODRE, CONTADRE, CLASSIFCONTADRE, DESCRCONTADRE, NATUREZACONTADRE, TIPOCONTADRE, IMPRIMIRCONTADRE)
        values (1, 40, '4', 'ALUGUÉIS', 1, 1, 1);
        insert into CONTADREPLESP (CODIGOEMPRESA, CODIGODRE, CONTADRE, CONTACTB) values (1, 1, 40, 41);)";
    for (const auto& report : {kFunds, kByKind}) {
        const auto lines = Print(report, MarchAndJanuary(), twice).Texts({kLine});
        const std::string rent = report == kFunds ? "200,00|800,00" : "(200,00)|(800,00)";
        EXPECT_THAT(lines, Contains("Ocupação|" + rent)) << report;
        EXPECT_THAT(Texts(lines.end() - 2, lines.end()), ElementsAre("ALUGUÉIS|" + rent, "Aluguéis|" + rent)) << report;
        // The line ALUGUÉIS and the account Aluguéis differ in case, so the count of 2 covers the
        // account alone, once under each line.
        EXPECT_EQ(std::ranges::count(lines, "Aluguéis|" + rent), 2) << report;
    }
}

TEST(Comparison, ThePrintCodeAdmitsEachValueApart) {
    struct Case {
        int code;
        // A case that gives one text expects it of both reports, because byKind starts as a copy
        // of funds.
        std::string funds, byKind = funds;
    };
    // LUCRO is (300,00) in March and 2.700,50 in January. Codes 3 and 4 keep the profit and turn
    // the loss into 0,00; codes 5 and 6 do the reverse. Code 7 removes the line from the funds
    // statement, which leaves Depreciação as the last one, while the statement by kind keeps the
    // name without amounts.
    const Case cases[] = {{3, "LUCRO|0,00|2.700,50"},
                          {4, "LUCRO|0,00|2.700,50"},
                          {5, "LUCRO|(300,00)|0,00"},
                          {6, "LUCRO|(300,00)|0,00"},
                          {7, "Depreciação|100,00|0,00", "LUCRO"}};
    for (const auto& [code, funds, byKind] : cases) {
        const auto change = "update DRE set IMPRIMIRCONTADRE = " + std::to_string(code) + " where CONTADRE = 30;";
        EXPECT_EQ(Print(kFunds, MarchAndJanuary(), change).Texts({kLine}).back(), funds) << code;
        EXPECT_EQ(Print(kByKind, MarchAndJanuary(), change).Texts({kLine}).back(), byKind) << code;
    }
}

TEST(Comparison, EachPeriodHasItsOwnRegimeButNotInTheFundsStatement) {
    // LUCRO is tied to regime 2, which the company has in January; from 1 February it has regime
    // 1. By kind, March therefore shows 0,00 and January its 2.700,50. The funds statement shows
    // both values regardless.
    const std::string regimes = R"(update DRE set IMPCONTADREREGIME = 2 where CONTADRE = 30;
        insert into OPCAOREGIME (CODIGOEMPRESA, DATAINICIAL, CODIGOREGIME) values (1, '2020-01-01', 2), (1, '2024-02-01', 1);)";
    EXPECT_TRUE(Print(kByKind, MarchAndJanuary(), regimes).Has("LUCRO|0,00|2.700,50"));
    EXPECT_TRUE(Print(kFunds, MarchAndJanuary(), regimes).Has("LUCRO|(300,00)|2.700,50"));
}

TEST(Comparison, TheEarlierPeriodMustEndBeforeThePeriod) {
    // The earlier period ends on the very day the period starts, so equality is refused as well as
    // overlap.
    for (const auto& report : {kFunds, kByKind})
        EXPECT_THAT([&] { Print(report, MarchAndJanuary("01/03/2024")); },
                    ThrowsMessage<EErro>("O período Anteior deve ser inferior ao período Inicial e Final!"));
}

TEST(Comparison, TheEarlierColumnEqualsARunOverItsDates) {
    for (const std::string report : {"rlFundsSourcesUses", "rlFinancialStatement-dre", "rlFinancialStatement-dfcd"}) {
        // The earlier dates are not given here; the comparison relies on their defaults covering
        // the year 2024 that the second run asks for.
        const auto both = support::Print(support::Sample(), report, {{"pInclPeriodoAnt", "1"}});
        const auto alone = support::Print(support::Sample(), report,
                                          {{"pInclPeriodoAnt", "0"}, {"pDataInicial", "01/01/2024"}, {"pDataFinal", "31/12/2024"}});
        Texts earlier;
        // Pairs each name with its second amount, the earlier one. The at(2) throws if a line
        // lacks that amount.
        for (const auto& line : both.Lines({kLine})) earlier.push_back(line.cells.at(0) + "|" + line.cells.at(2));
        // An empty list is a subset of anything, so this check keeps the next one meaningful. It
        // is a subset and not an equality because the two-column run also lists lines that moved
        // in the current period alone.
        EXPECT_GT(alone.Texts({kLine}).size(), 10u);
        EXPECT_THAT(alone.Texts({kLine}), testing::IsSubsetOf(earlier)) << report;
    }
}

TEST(Comparison, CancellingEndsTheLinesButStillSigns) {
    for (const auto& report : {kFunds, kByKind}) {
        standin::Request request{report, FirstQuarter({{"pInclPeriodoAnt", "0"}, {"pImpSintetica", "0"}, {"pAssinCont", "1"}})};
        // Returning true stops the run. By the report of step 3 two lines are out, and they stay
        // on the sheet with the signature below them.
        request.progress = [](int current, int) { return current == 3; };
        const auto printout = support::Print(*Books(), request);
        EXPECT_EQ(printout.Lines({kLine}).size(), 2u);
        EXPECT_TRUE(printout.Has("Clara"));
    }
}

TEST(StatementByKind, TheDefinitionNamesTheKind) {
    const std::pair<const char*, const char*> kinds[] = {{"dre", "1"},  {"dva", "3"},  {"dfcd", "4"},
                                                         {"dfci", "5"}, {"dlpa", "6"}, {"dra", "7"}};
    for (const auto& [variant, kind] : kinds) {
        const auto named =
            support::Print(support::Sample(), std::string{"rlFinancialStatement-"} + variant, {{"pImpSintetica", "1"}});
        const auto chosen = support::Print(support::Sample(), "rlFinancialStatement", {{"pTipoProcesso", kind}});
        // Without this, two empty statements would count as equal.
        EXPECT_THAT(named.Texts({kLine}), Not(IsEmpty()));
        EXPECT_EQ(named.Texts({kLine}), chosen.Texts({kLine})) << variant;
    }
}

TEST(StatementByKind, OnlyAnIfrsCompanyHasAFiscalBalance) {
    const ParamValues fiscal{{"pInclPeriodoAnt", "0"}, {"pTipoSaldoCtb", "1"}};
    // The same parameter has no effect until the company has an IFRS option. With it, the profit
    // rises by the 100,00 of depreciation: 3.500,50 - 1.000,00 = 2.500,50.
    EXPECT_TRUE(Print(kByKind, fiscal).Has("L U C R O|2.400,50"));
    EXPECT_TRUE(Print(kByKind, fiscal, "insert into CFGEMPRESACTB (CODIGOEMPRESA, DATAOPCAOIFRS) values (1, '2024-01-01');")
                    .Has("L U C R O|2.500,50"));
}

}  // namespace
}  // namespace statements
