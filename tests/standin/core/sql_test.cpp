// Statements, their results and the conditions built from selections, on a real database.
#include "host/sql.h"

#include <gtest/gtest.h>

#include "host/errors.h"
#include "standin/core/selection.h"
#include "standin/core/session.h"
#include "standin/core/statement.h"
#include "tests/support/books.h"

namespace {

// Each test gets its own freshly filled database. Two rows share CODE 1 and one has no date, which
// the tests on keys, counts and nulls rely on.
class Sql : public testing::Test {
    std::unique_ptr<standin::Database> database_ = support::Books(R"(
        create table ITEM (CODE INTEGER, NAME TEXT, DATAITEM DATE);
        insert into ITEM values (1, 'a', '2024-01-31'), (1, 'b', '2024-02-01'), (5, 'c', null), (9, 'd', '2023-12-31');)");
    // Declared after the database it refers to, so it is built later and destroyed first.
    standin::Session session_{*database_};
};

TEST(Statement, NumbersEachDistinctPlaceholderOutsideQuotesAndComments) {
    // The doubled quote does not end the literal, the colons of a cast start no name, and the
    // apostrophe in the last comment opens no literal. Names ignore case, so :p2 and :P2 share $1.
    standin::Statement statement{"select ':no''t', x::int /* :c */ where:p2 = :p and :P2 = :last -- it's :d"};
    EXPECT_EQ(statement.sql(), "select ':no''t', x::int /* :c */ where $1 = $2 and $1 = $3 -- it's :d");
    // Values go by first appearance: 7 to p2, x to p, y to last. The fourth finds no placeholder
    // and is dropped.
    statement.Bind({7, "x", "y", "surplus"});
    EXPECT_EQ(statement.values(), (TValores{7, "x", "y"}));
}

TEST(Statement, BindsWhatAUserTypedAfterItsPlaceholders) {
    const std::string typed = FiltroIgual("NAME", "L'N\xc3", TFieldType::Texto);
    // The typed condition brings its own blanks on both sides, so the pieces join without any. The
    // literal 'LN' stays in the statement, while the typed text and the date become $2 and $3.
    standin::Statement statement{"select 'LN' where:p = 1" + typed + "and X in (" + ValorParaSQL(TData{2025, 1, 31}) + ")"};
    EXPECT_EQ(statement.sql(), "select 'LN' where $1 = 1 and (NAME = $2) and X in ($3)");
    statement.Bind({7, "surplus"});
    EXPECT_EQ(statement.values(), (TValores{7, "L'N\xc3", "2025-01-31"}));
}

// A typed text that holds the mark, a quote or the start of a comment stays one value, and the statement around it stays whole.
TEST(Statement, BindsAnyTypedTextWholeWhateverItHolds) {
    for (const std::string typed :
         {"/*bound*/'x'", "x'/*bound*/'y", "/*bound*/", "*/ or 1=1 --", "/*x", "-- x", "a\\", ":p", "$1"}) {
        const standin::Statement statement{"select 1 where" + FiltroIgual("NAME", typed, TFieldType::Texto) + "and :p = 2"};
        // The typed value stands before :p in the text, yet :p takes $1: placeholders are numbered
        // first and typed values after them.
        EXPECT_EQ(statement.sql(), "select 1 where and (NAME = $2) and $1 = 2") << typed;
        ASSERT_EQ(statement.values().size(), 2U) << typed;
        EXPECT_EQ(statement.values()[1].AsString(), typed);
    }
}

TEST_F(Sql, TheOrderColumnsAreTheKey) {
    for (const std::string order : {"1, 2", "I.code, NAME desc", "CODE desc nulls last, NAME"}) {
        // The inner order by DATAITEM belongs to a subselect and must not become the key. The
        // outer one may give columns by position, with an alias or bare, in either direction.
        auto items = ExecutarSQL("select * from (select * from ITEM order by DATAITEM) I order by " + order);
        // CODE 1 occurs twice, so only a key of both columns tells a from b.
        for (const auto& [code, name] : {std::pair{1, "a"}, {1, "b"}, {5, "c"}, {9, "d"}}) {
            EXPECT_TRUE(items.FindKey({code, name})) << order;
            EXPECT_EQ(items["NAME"].AsString(), name);
        }
    }
}

// A count needs no order, but a limit decides how many rows there are.
TEST(Statement, ACountLeavesOutTheOutermostOrderUnlessALimitFollows) {
    // Only an order outside parentheses goes, together with all that follows it, even a literal
    // that reads 'order by'. The blank before it stays.
    const std::pair<const char*, const char*> cases[] = {
        {"select A from (select A from T order by B) order by A, 'order by' desc", "select A from (select A from T order by B) "},
        {"select A from T order by A -- first", "select A from T "},
        {"select A from (select A from T order by B)", "select A from (select A from T order by B)"},
        {"select A from T order by A limit 3", "select A from T order by A limit 3"},
        {"select A from T order by A offset :p", "select A from T order by A offset :p"},
    };
    for (const auto& [sql, counted] : cases) EXPECT_EQ(standin::WithoutOrder(sql), counted) << sql;
}

TEST_F(Sql, UndeclaredColumnsKeepTheirKindAndRecogniseDates) {
    EXPECT_EQ(PegarValorCampos("ITEM", "min(DATAITEM) FIRST, coalesce('2024-01-01', '')", ""),
              (TValores{TData{2023, 12, 31}, "2024-01-01"}));
    // No row has CODE 2, and the answer is still one default value for each of the two columns
    // asked for, not an empty list.
    EXPECT_EQ(PegarValorCampos("ITEM", "CODE, NAME", "CODE = :p", {2}), TValores(2));
    EXPECT_EQ(PegarQtdRegistro("ITEM", "CODE", "CODE = 1"), 2);
    standin::ForEachRow("select max(DATAITEM) from ITEM", {}, [](auto row) { EXPECT_EQ(row[0].AsString(), "01/02/2024"); });
    // The only value read is a whole 0, but the column must still take 0.25 without losing its
    // decimals.
    auto totals = ExecutarSQL("select cast(0 as numeric(14,2)) TOTAL");
    totals.Edit();
    totals["TOTAL"].Set(0.25);
    EXPECT_EQ(totals["TOTAL"].AsFloat(), 0.25);
}

TEST_F(Sql, ACursorHoldsTheCurrentRowOnly) {
    TCursorSQL items{"select CODE, NAME, max(DATAITEM) LASTDATA from ITEM where CODE < :p group by 1, 2 order by 2", {9}};
    // Both fields are fetched once, before the loop, and follow the cursor from row to row; past
    // the end they read as null.
    const TField name = items["NAME"], last = items["LASTDATA"];
    std::string names;
    for (; !items.Eof(); items.Next()) names += name.AsString() + (last.IsNull() ? "-" : last.AsString()) + " ";
    EXPECT_EQ(names, "a31/01/2024 b01/02/2024 c- ");
    EXPECT_TRUE(name.IsNull());
    EXPECT_TRUE(TCursorSQL{"select * from ITEM where CODE = 2"}.Eof());
}

/// Fails a statement after its first row, as a server that goes away would.
class FailingAfterOneRow : public standin::Database {
public:
    explicit FailingAfterOneRow(standin::Database& books) : books_{books} {}

    // Puts a sink of its own between the real database and the caller's: columns pass through, and
    // the first row is delivered before the throw, which then unwinds through the real query.
    void Query(const std::string& sql, std::span<const TValor> values, standin::RowSink& rows) override {
        struct FirstOnly : standin::RowSink {
            standin::RowSink& rows;
            explicit FirstOnly(standin::RowSink& given) : rows{given} {}
            void Columns(TFieldDefs columns) override { rows.Columns(std::move(columns)); }
            void Row(std::span<const TValor> values) override {
                rows.Row(values);
                throw EErro{"The database went away."};
            }
        } first{rows};
        books_.Query(sql, values, first);
    }
    void Execute(const std::string&) override {}

private:
    // Not owned, so the wrapped database must outlive this one.
    standin::Database& books_;
};

TEST_F(Sql, ACursorTellsOfAFailureWhenItComesToIt) {
    // Taken before the next session is made, while the current one is still the fixture's with its
    // filled table.
    FailingAfterOneRow failing{standin::Session::Current().database()};
    const standin::Session session{failing};
    TCursorSQL items{"select NAME from ITEM order by 1"};
    // Opening the cursor and reading the first row must not throw; the failure waits for the step
    // that needs the second row.
    EXPECT_EQ(items["NAME"].AsString(), "a");
    EXPECT_THROW(items.Next(), EErro);
}

TEST_F(Sql, SelectionsMeanTheSameInSqlAndInFilters) {
    std::string many;
    // Builds 4997 separate intervals, 9..10 and 12..13 up to 14997..14998, of which only the first
    // meets a row, CODE 9.
    for (int first = 9; first < 15000; first += 3) many += std::to_string(first) + ".." + std::to_string(first + 1) + ";";
    // A selection of blanks sets no limit, so all four rows count. A single dot also makes an
    // interval: 2.5 means 2 to 5 and finds CODE 5. In the texts, a and c..d find three rows, and
    // the last item is one value that no row holds.
    const std::pair<std::string, int> cases[] = {
        {FilterInterval("CODE", " ; "), 4},
        {FilterInterval("CODE", "'1'; 6 .. 9;"), 3},
        {FilterInterval("CODE", "2.5"), 1},
        {FilterInterval("CODE", many), 1},
        {FilterInterval("NAME", "a;c..d;x') or (1=1", TInclusao::Texto), 3},
        {FiltroIgual("NAME", "a' or ':p'<>'", TFieldType::Texto), 0},
        {FiltroIgual("DATAITEM", "31/01/2024", TFieldType::Data), 1},
    };
    auto items = ExecutarSQL("select * from ITEM");
    for (const auto& [condition, count] : cases) {
        // The conditions start with "and" or are empty, so they need a true term before them.
        items.SetFilter("0 = 0" + condition);
        EXPECT_EQ(items.RecordCount(), count) << condition;
        EXPECT_EQ(PegarQtdRegistro("ITEM", "*", "0 = 0" + condition), count) << condition;
    }
}

TEST(Selections, HoldOnlyCodesAndIntervals) {
    const standin::CodeSelection selection{"1;5..9"};
    EXPECT_TRUE(selection.Contains(1) && selection.Contains(9) && !selection.Contains(4));
    EXPECT_TRUE(standin::CodeSelection{"7;1..20;12..10"}.Contains(15)) << "unsorted, nested and backward items hide nothing";
    EXPECT_TRUE(standin::CodeSelection{""}.Contains(4));
    for (const char* text : {"1 or 1=1", "1 2", "1..", ".", "1...3", "1,2"})
        EXPECT_THROW(FilterInterval("CODE", text), EConversao) << text;
    EXPECT_THROW(ValorParaSQL("1; drop table ITEM", TFieldType::Inteiro), EConversao);
}

TEST(Selections, RefuseATextIntervalThatEndsBeforeItStarts) {
    // One backward interval refuses the whole selection, even beside a valid item such as LN. An
    // interval whose ends are equal is accepted.
    for (const char* text : {"ZZ..AA", "LN;b..A", "FP .. 01"})
        EXPECT_THROW(FilterInterval("ORIGIN", text, TInclusao::Texto), EPedidoInviavel) << text;
    EXPECT_NO_THROW(FilterInterval("ORIGIN", "AA..ZZ;LN..LN", TInclusao::Texto));
}

}  // namespace
