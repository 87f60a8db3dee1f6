// The statement of the bank's lines.
#include "tests/reports/books/books.h"

namespace books {
namespace {

constexpr int kAccount = 8, kLine = 9;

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

}  // namespace
}  // namespace books
