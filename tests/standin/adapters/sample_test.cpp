// The sample companies are sound books, but for the flaws planted in company 3.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/books.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The statement's rows, each as its values joined by blanks.
std::vector<std::string> Rows(const std::string& sql) {
    // Query hands its result to a sink row by row; this one ignores the column definitions and
    // keeps the values as text, so that a test can name whole rows.
    struct Sink : standin::RowSink {
        std::vector<std::string> rows;
        void Columns(TFieldDefs) override {}
        void Row(std::span<const TValor> values) override {
            std::string row;
            for (const auto& value : values) row += (row.empty() ? "" : " ") + value.AsString();
            rows.push_back(row);
        }
    } sink;
    support::Sample().Query(sql, {}, sink);
    return sink.rows;
}

TEST(Sample, LeavesNoTableEmpty) {
    const auto tables = Rows("select name from sqlite_master where type = 'table'");
    ASSERT_THAT(tables, testing::Contains("LCTOCTB"));
    // The limit makes a filled table yield exactly one row, so the same expectation serves tables
    // of any size.
    for (const auto& table : tables) EXPECT_THAT(Rows("select 1 from " + table + " limit 1"), ElementsAre("1")) << table;
}

TEST(Sample, BalancesEveryDayOfEveryBranchButForThePlantedDifference) {
    // Debits less credits must be zero for each company, branch and day. Rounding to two places
    // drops the residue of adding floating-point amounts, which would otherwise pass for a
    // difference.
    EXPECT_THAT(Rows(R"(select CODIGOEMPRESA, 'on ' || DATASALDO, round(sum(VALORDEB - VALORCRED), 2) difference from SALDOCTB
                        group by CODIGOEMPRESA, CODIGOESTAB, DATASALDO having difference <> 0)"),
                ElementsAre("3 on 2025-08-14 72"));
}

TEST(Sample, ClosesTheResultAccountsOf2024) {
    // Dates are stored as year-month-day, so comparing them as text puts them in order. The sum
    // runs over all days before 2025, branch by branch.
    EXPECT_THAT(Rows(R"(select CODIGOEMPRESA, CONTACTB from SALDOCTB where CONTACTB between 293 and 499 and DATASALDO < '2025-01-01'
                        group by CODIGOEMPRESA, CODIGOESTAB, CONTACTB having round(sum(VALORDEB - VALORCRED), 2) <> 0)"),
                IsEmpty());
}

TEST(Sample, ClosesTheCentresOf2024InBothCurrencies) {
    // NATURLCTOCTB is 1 for a debit and -1 for a credit, so the signed products cancel out in a
    // closed centre. Either amount column failing to cancel is enough to list the account.
    EXPECT_THAT(Rows(R"(select CODIGOEMPRESA, CONTACTB from LCTOGER where CONTACTB >= 300 and DATALCTOCTB < '2025-01-01'
                        group by CODIGOEMPRESA, CONTACTB, CODIGOCENTROCUSTO
                        having round(sum(NATURLCTOCTB * VALORLCTOGER), 2) <> 0
                            or round(sum(NATURLCTOCTB * VALORLCTOGERMOEDA), 2) <> 0)"),
                IsEmpty());
}

TEST(Sample, KeepsTheIfrsAdjustmentsOf2024InTheBalanceSheet) {
    EXPECT_THAT(Rows(R"(select CHAVELCTOCTB from LCTOCTB
                        where CODIGOORIGLCTOCTB = 'AI' and DATALCTOCTB < '2025-01-01'
                          and (CONTACTBDEB between 300 and 499 or CONTACTBCRED between 300 and 499))"),
                IsEmpty());
}

TEST(Sample, OverdrawsCashAndBankOnlyInTheFlawedCompany) {
    // The window's order by makes the sum a running one: each row gets the balance up to its own
    // day, so an overdraft that was later covered is found too.
    EXPECT_THAT(Rows(R"(select distinct CODIGOEMPRESA, CONTACTB
                        from (select *, sum(VALORDEB - VALORCRED)
                                        over (partition by CODIGOEMPRESA, CODIGOESTAB, CONTACTB order by DATASALDO) balance
                              from SALDOCTB where CONTACTB in (103, 104))
                        where balance < 0)"),
                ElementsAre("3 103"));
}

TEST(Sample, SharesEntriesAmongCentresInFullButForThePlantedGaps) {
    // An entry is checked once for each of its two accounts that is listed in PLESPECCENCUS,
    // against the shares whose sign matches that side. total gives 0 where there are no shares;
    // sum would give null, and the comparison would then drop the entry unseen.
    EXPECT_THAT(Rows(R"(select distinct L.CODIGOEMPRESA, C.CONTACTB from LCTOCTB L
                        join PLESPECCENCUS C on C.CODIGOEMPRESA = L.CODIGOEMPRESA and C.CONTACTB in (CONTACTBDEB, CONTACTBCRED)
                        where VALORLCTOCTB <> (select round(total(VALORLCTOGER), 2) from LCTOGER G
                                               where G.CODIGOEMPRESA = L.CODIGOEMPRESA and G.CHAVELCTOCTB = L.CHAVELCTOCTB
                                                 and G.NATURLCTOCTB = iif(C.CONTACTB = CONTACTBDEB, 1, -1))
                        order by 1, 2)"),
                ElementsAre("3 431", "3 432"));
}

TEST(Sample, PostsToAnalyticAccountsOnly) {
    // What except leaves is an account that is posted to but has no row of type 2 for the same
    // company, whether it has another type or is not in the plan.
    EXPECT_THAT(Rows(R"(select CODIGOEMPRESA, CONTACTB from SALDOCTB
                        except select CODIGOEMPRESA, CONTACTB from PLANOESPEC where TIPOCONTA = 2)"),
                IsEmpty());
}

}  // namespace
