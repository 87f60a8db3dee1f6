// How SQLite answers the statements of the books that read the most rows, on a database that the schema made.
#include <gmock/gmock.h>

#include "tests/all_definitions/trial.h"
#include "tests/support/books.h"

namespace all_definitions {
namespace {

/// Forwards every statement to the books, and keeps those that read an entry's narrative, with their values.
class Watched : public standin::Database {
public:
    struct Kept {
        std::string sql;
        TValores values;
    };

    explicit Watched(standin::Database& books) : books_{books} {}

    void Query(const std::string& sql, std::span<const TValor> values, standin::RowSink& rows) override {
        if (sql.find("COMPLHIST") != sql.npos && sql.find("LCTOCTB L") != sql.npos)
            kept.push_back({sql, {values.begin(), values.end()}});
        books_.Query(sql, values, rows);
    }
    void Execute(const std::string& script) override { books_.Execute(script); }

    std::vector<Kept> kept;

private:
    standin::Database& books_;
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
        Watched books{support::Sample()};
        const Result result = Try({.report = "rlLedger", .params = {{"pCodigoEstab", branches}}}, books);
        ASSERT_THAT(result.faults, testing::IsEmpty());
        ASSERT_FALSE(books.kept.empty());
        for (const auto& statement : books.kept)
            EXPECT_THAT(Plan(support::Sample(), statement), testing::AllOf(testing::HasSubstr("USING COVERING INDEX LCTOCTB_"),
                                                                           testing::Not(testing::HasSubstr("LCTOCTB_DATA"))))
                << statement.sql;
    }
}

}  // namespace
}  // namespace all_definitions
