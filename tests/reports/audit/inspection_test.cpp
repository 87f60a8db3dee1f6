// The audit by configured rules, and its balance control.
#include "tests/reports/audit/audit_books.h"

namespace audit {
namespace {

constexpr int kSummary = 11, kCaptions = 12, kLine = 13, kTotals = 14, kMonthly = 16, kNoneFound = 17, kWrongSide = 18, kDaily = 19;
const std::string kReport = "rlBookkeepingInspection";

// Rule 1 sets the assets against liabilities and result. Rule 2, in another group, has no lines, and rule 3 has no group.
const std::string kRules = R"(
    insert into GRUAUDITORIA (CODIGOGRUAUDITORIA, DESCRGRUAUDITORIA) values (1, 'Patrimônio'), (2, 'Outros');
    insert into PLESPREGRAAUDCTB (CODIGOEMPRESA, CODIGOREGRAAUDCTB, DESCRREGRAAUDCTB, CODIGOGRUAUDITORIA) values
        (1, 1, 'Equação', 1), (1, 2, 'Vazia', 2), (1, 3, 'Solta', null);
    insert into PLESPREGRAAUDCTBSEQ (CODIGOEMPRESA, CODIGOREGRAAUDCTB, TIPOREGRAAUDCTB, SEQ, CONTACTB, TIPOSALDO, OPERACAO) values
        (1, 1, 1, 1, 1, 5, 1), (1, 1, 2, 1, 2, 5, 1), (1, 1, 2, 2, 3, 2, 1), (1, 1, 2, 3, 4, 3, 2);
)";

TEST(BookkeepingInspection, PrintsBothSidesOfEachRuleWithTheirTotals) {
    const auto printout = Print(kReport, {}, kRules);
    EXPECT_THAT(printout.Bands(1), ElementsAre(1, 12, 15, 21, 10, 20, 15, 13, 13, 13, 14, 20, 9, 10, 20, 15, 14));
    EXPECT_THAT(printout.Texts({kLine}), ElementsAre("1|ATIVO|Saldo Atual|+|20.400,50|2|PASSIVO|Saldo Atual|+|18.000,00",
                                                     "3|RECEITAS|Movimento|+|3.500,50", "4|DESPESAS|Débito|-|1.100,00"));
    EXPECT_THAT(printout.Texts({kTotals}), ElementsAre("Total da origem|20.400,50|Total do confronto|20.400,50",
                                                       "Total da origem|0,00|Total do confronto|0,00"));

    EXPECT_THAT(Print(kReport, {{"pTipoRelatorio", "2"}, {"pCodigoEstab", "2"}}, kRules).Texts({kSummary}),
                ElementsAre("1 - Equação|300,50|300,50", "2 - Vazia|0,00|0,00"));
    EXPECT_THAT(Print(kReport, {{"pTipoRelatorio", "3"}}, kRules).Bands(1), ElementsAre(1, 8, 21, 10, 20, 20, 9, 10, 20));
    EXPECT_THROW(Print(kReport, {{"pDataFinal", "ontem"}}, kRules), EConversao);
}

// Its lines are read through its group, so a rule whose group is not registered has nothing to add up: it says so, rather than
// print totals of 0,00 that read as sides that agree.
TEST(BookkeepingInspection, ARuleWhoseGroupIsNotRegisteredSaysItWasNotReckoned) {
    constexpr int kNotReckoned = 22;
    const std::string unregistered = kRules + R"(
        insert into PLESPREGRAAUDCTB (CODIGOEMPRESA, CODIGOREGRAAUDCTB, DESCRREGRAAUDCTB, CODIGOGRUAUDITORIA) values (1, 4, 'Órfã', 9);
        insert into PLESPREGRAAUDCTBSEQ (CODIGOEMPRESA, CODIGOREGRAAUDCTB, TIPOREGRAAUDCTB, SEQ, CONTACTB, TIPOSALDO, OPERACAO)
        values (1, 4, 1, 1, 11, 5, 1), (1, 4, 2, 1, 12, 5, 1);
    )";
    const std::string sentence = "A regra 4 - Órfã não foi calculada: o grupo de auditoria 9 não está cadastrado.";
    for (const char* model : {"1", "2"}) {
        const auto printout = Print(kReport, {{"pTipoRelatorio", model}, {"pCodigoRegraAudCtb", "1;4"}}, unregistered);
        EXPECT_THAT(printout.Texts({kNotReckoned}), ElementsAre(sentence)) << model;
        // Rule 1 is still reckoned.
        EXPECT_EQ(printout.Lines({kTotals, kSummary}).size(), 1u) << model;
    }
}

TEST(BookkeepingInspection, ValuesALineByItsTypeAndOperation) {
    const struct {
        std::string accountTypeOperation;
        std::string line;
        std::string total;
    } cases[] = {
        {"11, 1, 1", "11|Caixa|Saldo Anterior|+|3.000,00", "3.000,00"},
        {"11, 4, 2", "11|Caixa|Crédito|-|200,00", "-200,00"},
        {"11, 5, 3", "11|Caixa|Saldo Atual|3.300,50", "0,00"},
        {"11, 6, 1", "11|Caixa|+|0,00", "0,00"},
        {"11, 0, 1", "11|Caixa|+|0,00", "0,00"},
        {"15, 5, 1", "15|Cliente Beta|Saldo Atual|+|0,00", "0,00"},
    };
    for (const auto& [values, line, total] : cases) {
        const auto printout = Print(kReport, {{"pCodigoRegraAudCtb", "2"}}, kRules + R"(
            insert into PLESPREGRAAUDCTBSEQ (CODIGOEMPRESA, CODIGOREGRAAUDCTB, TIPOREGRAAUDCTB, SEQ, CONTACTB, TIPOSALDO, OPERACAO)
            values (1, 2, 1, 1, )" + values + ");");
        EXPECT_THAT(printout.Texts({kLine}), ElementsAre(line));
        EXPECT_EQ(Column(printout, kTotals, 1), total) << line;
    }
}

// Caixa pays 4,000 on 10/03 and stays negative, without further movement. Depreciação Acumulada is a contra account on its right
// side. Vendas is marked as a debit account, so its credit balance is wrong in January, its only month with movement.
const std::string kWrongSides = kRules + R"(
    update LCTOCTB set VALORLCTOCTB = 4000 where CHAVELCTOCTB in (8, 9);
    update PLANOESPEC set CTRLSALDO = 1 where CONTACTB in (11, 18);
    update PLANOESPEC set CTRLSALDO = 2, NATURSALDO = 1 where CONTACTB = 31;
)";

TEST(BookkeepingInspection, ListsTheWrongSideBalancesOfDaysAndMonthsWithMovement) {
    const std::string cash = "11|Caixa|Diário|10/03/2024|3.500,50D|0,00|4.000,00|499,50C";
    EXPECT_THAT(Print(kReport, {}, kWrongSides).Texts({kWrongSide}),
                ElementsAre(cash, "31|Vendas|Mensal|01/2024|0,00C|0,00|3.500,50|3.500,50C"));
    EXPECT_THAT(Print(kReport, {{"pControlaSaldo", "0"}}, kWrongSides).Lines({kDaily, kMonthly}), IsEmpty());
    // The days and months without movement are never looked at, however many the calendar has. The books' earlier year adds the
    // sales of June 2023.
    EXPECT_THAT(Print(kReport, {{"pDataInicial", "01/01/0001"}, {"pDataFinal", "31/12/9999"}}, kWrongSides).Texts({kWrongSide}),
                ElementsAre(cash, "31|Vendas|Mensal|06/2023|0,00C|0,00|2.000,00|2.000,00C",
                            "31|Vendas|Mensal|01/2024|0,00C|0,00|3.500,50|3.500,50C"));

    for (const char* change :
         {"update PLANOESPEC set CLASSIFCONTA = '0.1' where CONTACTB = 11;",
          "update PLANOESPEC set CLASSIFCONTA = '0.1' where CONTACTB = 11; update CFGPLANOESPEC set NATURGRUPO1 = -1;",
          "delete from CFGPLANOESPEC;"})
        EXPECT_THAT(Print(kReport, {}, kWrongSides + change).Texts({kWrongSide}), testing::Contains(cash)) << change;
}

TEST(BookkeepingInspection, EachCompanyStartsAfresh) {
    const auto printout = Print(kReport, {{"pCodigoEmpresa", "1;2"}, {"pCodigoRegraAudCtb", "2"}}, kSecondCompany + kRules + R"(
        insert into PLESPREGRAAUDCTB (CODIGOEMPRESA, CODIGOREGRAAUDCTB, CODIGOGRUAUDITORIA) values (2, 2, 2);
        update PLANOESPEC set CTRLSALDO = 2 where CODIGOEMPRESA = 1 and CONTACTB = 11;)");
    EXPECT_THAT(printout.Bands(1), ElementsAre(1, kCaptions, 10, 20, 15, kTotals, 9, 20, 20, kMonthly, 20, kNoneFound));
    EXPECT_THAT(printout.Bands(2), ElementsAre(1, kCaptions, 10, 20, 15, kTotals));
    EXPECT_THAT(PageHeads(printout), ElementsAre("0001 Comercial Aurora Ltda|Página: 1", "0002 Beta|Página: 1"));
}

// Captions stand once on a page, and never at its foot with their first line on the next.
TEST(BookkeepingInspection, WhereverThePageEndsAControlLineStandsUnderItsOwnCaptions) {
    const auto books = Books(kWrongSides);
    for (int rule = 10; rule < 70; ++rule) {
        books->Execute("insert into PLESPREGRAAUDCTB (CODIGOEMPRESA, CODIGOREGRAAUDCTB, CODIGOGRUAUDITORIA) values (1, " +
                       std::to_string(rule) + ", 2)");
        // The captions that stand over the page's lines, and whether the last of them has a line under it yet.
        int captions = 0, page = 0;
        bool bare = false;
        for (const auto& line : support::Print(*books, kReport, FirstCompanyQuarter({{"pTipoRelatorio", "2"}}))
                                    .Lines({kDaily, kMonthly, kWrongSide, kNoneFound})) {
            if (line.page != std::exchange(page, line.page)) {
                ASSERT_FALSE(bare) << rule << ": page " << line.page - 1 << " ends with captions";
                captions = 0;
            }
            if (line.band == kWrongSide) {
                ASSERT_EQ(captions, line.cells[2] == "Diário" ? kDaily : kMonthly) << rule;
            } else if (line.band != kNoneFound) {
                ASSERT_TRUE(captions == 0 || (captions == kDaily && line.band == kMonthly)) << rule;
                captions = line.band;
            }
            bare = line.band != kWrongSide && line.band != kNoneFound;
        }
    }
}

}  // namespace
}  // namespace audit
