// The reconciliation of customers and suppliers, which prints only what its caller hands in.
#include "tests/reports/audit/audit_books.h"

namespace audit {
namespace {

// Band numbers: a printed row, the rule that closes a side, and the break between two accounts.
constexpr int kLine = 8, kEndOfSide = 9, kNextAccount = 10;
const std::string kReport = "rlSupplierMatching";
// SALDO is text that prints as it comes, which lets the tests mark rows with "x" or "nada".
const std::string kHeader = "CLIENTEFORNEC,SEQ,CONTACTB,DATA,CHAVELCTO,HISTORICO,DEBITO,CREDITO,SALDO\n";

// The rows are passed by pointer and the print changes what they hold, so the reference cannot be
// const.
Printout PrintRows(TnClientDataSet& rows) {
    return support::Print(*Books(), {.report = kReport, .params = FirstCompanyQuarter({}), .rows = &rows});
}

// Rows come in reverse and print by CLIENTEFORNEC and SEQ, side 1 on the first page and side 2 on
// the second. The days just outside the quarter, 31/12/2023 and 01/04/2024, drop out. A row that
// lacks its date or its key prints only its text and balance, without amounts.
TEST(SupplierMatching, PrintsThePeriodsLinesAndTheUndatedOnesSideBySide) {
    auto rows = Rows(kReport, kHeader +
                                  "2,1,21,2024-03-31,3,Compra,0,6000,6000C\n"
                                  "1,6,15,2024-02-01,,Sem chave,1,2,nada\n"
                                  "1,5,14,2024-04-01,9,Depois,1,0,x\n"
                                  "1,4,14,,8,Sem data,1,2,y\n"
                                  "1,3,14,2024-01-01,4,Estorno,-1234.5,0,z\n"
                                  "1,2,14,2023-12-31,1,Antes,1,0,x\n"
                                  "1,1,14,,,Cliente Alfa,,,\n");
    const auto printout = PrintRows(rows);
    EXPECT_THAT(printout.Texts({kLine}), ElementsAre("Cliente Alfa", "01/01/2024|Estorno|-1.234,50|0,00|z", "Sem data|y",
                                                     "Sem chave|nada", "31/03/2024|Compra|0,00|6.000,00|6000C"));
    EXPECT_THAT(printout.Bands(1), ElementsAre(1, kLine, kLine, kLine, kNextAccount, kLine, kEndOfSide));
    EXPECT_THAT(printout.Bands(2), ElementsAre(1, kNextAccount, kLine, kEndOfSide));
    EXPECT_THAT(printout.Texts({1}),
                ElementsAre(HasSubstr("|Conciliação de Clientes|"), HasSubstr("|Conciliação de Fornecedores|")));
    // Of the caller's 7 rows the 2 outside the period are gone from the dataset itself.
    EXPECT_EQ(rows.RecordCount(), 5);
}

// An empty dataset gives no page, but one emptied by the period still gives the header and the
// closing rule.
TEST(SupplierMatching, NoRowsPrintNothingAndRowsOfAnotherPeriodOnlyTheClosingRule) {
    auto none = Rows(kReport, kHeader);
    EXPECT_THAT(PrintRows(none).pages, IsEmpty());
    auto earlier = Rows(kReport, kHeader + "1,1,14,2023-12-31,1,Antes,1,0,x\n");
    const auto printout = PrintRows(earlier);
    EXPECT_THAT(printout.Bands(1), ElementsAre(1, kEndOfSide));
    EXPECT_THAT(PageHeads(printout), ElementsAre("0001 Comercial Aurora Ltda|Página: 1"));
}

}  // namespace
}  // namespace audit
