// How SQLite answers the statements of the books that read the most rows, on a database that the schema made.
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/all_definitions/trial.h"
#include "tests/support/books.h"
#include "tests/support/handing_on.h"

namespace all_definitions {
namespace {

/// Forwards every statement to the books, and keeps those on entries that hold every one of some words, with their values.
class Watched : public support::HandingOn {
public:
    struct Kept {
        std::string sql;
        TValores values;
    };

    Watched(standin::Database& books, std::vector<std::string> words) : HandingOn{books}, words_{std::move(words)} {}

    void Query(const std::string& sql, std::span<const TValor> values, standin::RowSink& rows) override {
        const auto holds = [&sql](const std::string& word) { return sql.find(word) != sql.npos; };
        if (holds("LCTOCTB L") && std::ranges::all_of(words_, holds)) kept.push_back({sql, {values.begin(), values.end()}});
        Books().Query(sql, values, rows);
    }

    std::vector<Kept> kept;

private:
    std::vector<std::string> words_;
};

/// SQLite's plan, a line for each step.
std::string Plan(standin::Database& books, const Watched::Kept& statement) {
    struct : standin::RowSink {
        void Columns(TFieldDefs) override {}
        void Row(std::span<const TValor> values) override { steps += values.back().AsString() + "\n"; }
        std::string steps;
    } plan;
    books.Query("explain query plan " + statement.sql, statement.values, plan);
    return plan.steps;
}

TEST(Plans, TheLedgerReadsEachAccountFromTheIndexOfItsSideAlone) {
    for (const char* branches : {"", "1"}) {
        Watched books{support::Sample(), {"COMPLHIST"}};
        const Result result = Try({.report = "rlLedger", .params = {{"pCodigoEstab", branches}}}, books);
        ASSERT_THAT(result.faults, testing::IsEmpty());
        ASSERT_FALSE(books.kept.empty());
        for (const auto& statement : books.kept)
            EXPECT_THAT(Plan(support::Sample(), statement), testing::AllOf(testing::HasSubstr("USING COVERING INDEX LCTOCTB_"),
                                                                           testing::Not(testing::HasSubstr("LCTOCTB_DATA"))))
                << statement.sql;
    }
}

// Finding the accounts and branches that a ledger prints hops from one to the next in the index; of a few accounts listed it
// must go to those, and not hop over all the chart's accounts to keep them.
TEST(Plans, TheLedgerSeeksTheAccountsListedAndDoesNotWalkTheChart) {
    Watched books{support::Sample(), {"with recursive"}};
    const Result result = Try({.report = "rlLedger", .params = {{"pContaCtb", "103;131"}, {"pCodigoEstab", "1;3"}}}, books);
    ASSERT_THAT(result.faults, testing::IsEmpty());
    ASSERT_FALSE(books.kept.empty());
    for (const auto& statement : books.kept)
        EXPECT_THAT(Plan(support::Sample(), statement), testing::Not(testing::ContainsRegex("CONTACTB(DEB|CRED)>")))
            << statement.sql;
}

// A new database is planned as a large book. Without figures of its own SQLite takes a company for ten entries and ten accounts:
// it summed a day or a month by reading all of the company's entries through an index by side, which holds every column that a
// sum needs, or those of a group of accounts over all their years.
TEST(Plans, ADayOrAMonthIsReadThroughItsDatesAndNotTheWholeCompany) {
    const struct {
        Trial trial;
        std::string period;
    } cases[] = {
        {{.report = "rlEntryImbalance", .params = {{"pTipoDetalhe", "1"}}}, "L.DATALCTOCTB = "},
        {{.report = "rlTrialBalanceCashFlow"}, "L.DATALCTOCTB between "},
    };
    for (const auto& [trial, period] : cases) {
        Watched books{support::Sample(), {period}};
        const Result result = Try(trial, books);
        ASSERT_THAT(result.faults, testing::IsEmpty()) << trial.report;
        ASSERT_FALSE(books.kept.empty()) << trial.report;
        for (const auto& statement : books.kept)
            EXPECT_THAT(Plan(support::Sample(), statement), testing::Not(testing::ContainsRegex("LCTOCTB_(DEBITO|CREDITO)")))
                << trial.report << ": " << statement.sql;
    }
}

}  // namespace
}  // namespace all_definitions
