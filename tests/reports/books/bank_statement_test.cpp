// The statement of the bank's lines.
#include "tests/reports/books/books.h"

namespace books {
namespace {

constexpr int kAccount = 8, kLine = 9, kSeparator = 10;

// Bancos is overdrawn by 150,00. Fornecedores is of credit nature, and account 99 is not in the chart.
const std::string kLines = R"(
    insert into CONCBANCLCTO (CODIGOEMPRESA, SEQ, CODIGOESTAB, CONTACTB, DATALCTOBANC, NUMERODCTO, DESCRBANCO, NATURLCTO, VALORLCTO,
                              CONCILLCTOCTB) values
        (1, 1, 1, 12, '2023-12-20', null, 'SAQUE', -1, 150, 1), (1, 2, 1, 12, '2024-01-05', '77', 'PIX', 1, 200, 1),
        (1, 3, 1, 12, '2024-01-05', '0', 'TARIFA', -1, 10, 0), (1, 4, 1, 21, '2024-01-05', null, 'LIMITE', -1, 30, 1),
        (1, 5, 1, 99, '2024-01-05', null, 'AVULSO', 1, 5, 1);)";

TEST(BankStatement, EachAccountEndsItsDayWithItsOwnBalance) {
    EXPECT_THAT(PrintQuarter("rlBankEntryStatement", {}, kLines).Texts({kAccount, kLine}),
                ElementsAre("Conta: 1.1.02     12  Bancos|Filial: 1", "04/01/2024|Saldo Anterior...|(150,00)",
                            "05/01/2024|PIX|77|200,00|Sim", "05/01/2024|TARIFA|10,00|40,00|Não",
                            "Conta: 2.1.01     21  Fornecedores|Filial: 1", "04/01/2024|Saldo Anterior...|0,00",
                            "05/01/2024|LIMITE|30,00|30,00|Sim", "Conta: 99|Filial: 1", "04/01/2024|Saldo Anterior...|0,00",
                            "05/01/2024|AVULSO|5,00|5,00|Sim"));
}

TEST(BankStatement, InOneColumnWhatRaisesTheBalanceIsACredit) {
    const Texts expected{"04/01/2024|Saldo Anterior...|150,00 D", "05/01/2024|PIX|77|200,00 C|Sim",
                         "05/01/2024|TARIFA|10,00 D|40,00 C|Não"};
    for (const char* changes : {"", "delete from CFGPLANOESPEC", "update CFGPLANOESPEC set NATURGRUPO1 = 0",
                                "update CFGPLANOESPEC set NATURGRUPO1 = -1; update PLANOESPEC set CLASSIFCONTA = '0.1'"})
        EXPECT_EQ(
            PrintQuarter("rlBankEntryStatement", {{"pTipoValores", "2"}, {"pContaCtb", "12"}}, kLines + changes).Texts({kLine}),
            expected)
            << changes;
}

TEST(BankStatement, APartOfTheLinesHasNoBalances) {
    EXPECT_THAT(PrintQuarter("rlBankEntryStatement", {{"pLancamentosConciliados", "0"}}, kLines).Texts({kLine}),
                ElementsAre("05/01/2024|TARIFA|10,00|Não"));
}

// The lines are read as they print, a thousand at a time, so that an account or a day may go on from one batch into the next.
TEST(BankStatement, AccountsAndDaysGoOnFromTheLinesReadIntoThoseReadNext) {
    // Bancos has 999 lines of 1,00 on 05/01 and 1,001 on 06/01, which goes on from the first thousand lines into the next; the
    // 2,001st line is Fornecedores's only one.
    const std::string lines = R"(
        with recursive N (I) as (select 1 union all select I + 1 from N where I < 2000)
        insert into CONCBANCLCTO (CODIGOEMPRESA, SEQ, CODIGOESTAB, CONTACTB, DATALCTOBANC, DESCRBANCO, NATURLCTO, VALORLCTO,
                                  CONCILLCTOCTB)
        select 1, I, 1, 12, iif(I < 1000, '2024-01-05', '2024-01-06'), 'PIX', 1, 1, 1 from N
        union all select 1, 2001, 1, 21, '2024-01-05', 'LIMITE', -1, 30, 1;)";
    int handedOver = 0;
    std::vector<std::pair<int, int>> progress;
    auto printout =
        support::Print(*support::SmallBooks(lines),
                       {.report = "rlBankEntryStatement",
                        .params = FirstCompanyQuarter({}),
                        .progress = [&](int current, int total) { return progress.emplace_back(current, total), false; },
                        .exportRows = [&](TnClientDataSet& rows) { handedOver += rows.RecordCount(); }});

    Texts printed;
    for (const auto& line : printout.Lines({kAccount, kLine, kSeparator}))
        printed.push_back(std::to_string(line.band) + ":" + line.Text());
    // After the heading and the earlier balance, printed[n + 1] is Bancos's n-th line.
    ASSERT_EQ(printed.size(), 2006U);
    EXPECT_THAT(std::span{printed}.subspan(999, 4), ElementsAre("9:05/01/2024|PIX|1,00|Sim", "9:05/01/2024|PIX|1,00|999,00|Sim",
                                                                "9:06/01/2024|PIX|1,00|Sim", "9:06/01/2024|PIX|1,00|Sim"));
    EXPECT_THAT(std::span{printed}.subspan(2000),
                ElementsAre("9:06/01/2024|PIX|1,00|Sim", "9:06/01/2024|PIX|1,00|2.000,00|Sim",
                            "10:", "8:Conta: 2.1.01     21  Fornecedores|Filial: 1", "9:04/01/2024|Saldo Anterior...|0,00",
                            "9:05/01/2024|LIMITE|30,00|30,00|Sim"));
    // Two thousand went to the export as the statement went on, and only the last line stayed in the main dataset.
    EXPECT_EQ(handedOver, 2000);
    EXPECT_EQ(printout.outcome.mainDataSet.RecordCount(), 1);
    // Each line counts once against all of them.
    std::vector<std::pair<int, int>> counted;
    for (int line = 1; line <= 2001; ++line) counted.emplace_back(line, 2001);
    EXPECT_EQ(progress, counted);
}

}  // namespace
}  // namespace books
