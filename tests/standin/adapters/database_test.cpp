// The database adapters: what both engines must do alike, then what can go wrong with a file and with a server.
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>

#include "host/sql.h"
#include "standin/adapters/connection.h"
#include "standin/adapters/databases.h"
#include "standin/core/selection.h"
#include "standin/core/statement.h"
#include "tests/support/books.h"
#include "tests/support/printout.h"
#include "tests/support/server.h"

namespace standin {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using enum TFieldType;

struct Table : RowSink {
    void Columns(TFieldDefs columns) override {
        for (const auto& column : columns) types.push_back(column.tipo);
    }
    void Row(std::span<const TValor> values) override {
        rows.emplace_back(values.begin(), values.end());
        if (afterRow) afterRow();
    }

    std::vector<TFieldType> types;
    std::vector<TValores> rows;
    std::function<void()> afterRow;
};

Table Select(Database& database, const std::string& sql, const TValores& values = {}) {
    Table table;
    database.Query(sql, values, table);
    return table;
}

TValor Scalar(Database& database, const std::string& sql, const TValores& values = {}) {
    return Select(database, sql, values).rows.at(0).at(0);
}

auto Fails(const auto& message) { return testing::ThrowsMessage<DatabaseError>(message); }
auto FailsWith(const std::string& text) { return Fails(HasSubstr(text)); }
auto Stops(const auto& message) { return testing::ThrowsMessage<StoredValueError>(message); }

class InFolder : public testing::Test {
protected:
    InFolder() { fs::create_directories(folder); }
    ~InFolder() override { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / ("relatorio-database-" + std::to_string(getpid()));
    std::string location = folder / "books.db";
};

class Engine : public InFolder, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        if (GetParam() != "postgres") return;
        if (!support::HasServer()) GTEST_SKIP();
        location = support::NewServerDatabase();
    }

    std::unique_ptr<Database> Filled(const std::string& script) {
        CreateDatabase(location, support::Scripts(), Contents::Schema)->Execute(script);
        return OpenDatabase(location);
    }
};
INSTANTIATE_TEST_SUITE_P(Databases, Engine, testing::Values("sqlite", "postgres"), [](const auto& info) { return info.param; });

constexpr const char* kEntries = R"(
    insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB, COMPLHIST,
                         DATAHORALCTOCTB)
    values (1, 5000000000, 1, make_date(2024, 2, 29), 10, null, 101, 'Ação d''água \', '2024-03-01 13:05:09'),
           (1, 2, 1, '2024-03-01', 10, 20, 0.25, null, null);)";

TEST_P(Engine, ReadsEveryTypeOfColumn) {
    const auto books = Filled(kEntries + std::string{"insert into EMPRESA values (1, 'A', decode('00ff\n 41', 'hex'))"});
    const Table table = Select(*books, R"(
        select CHAVELCTOCTB, VALORLCTOCTB, DATALCTOCTB, DATAHORALCTOCTB, COMPLHIST, LOGOTIPOEMPRESA, CONTACTBCRED,
               VALORLCTOCTB * 50 / 100, 0 as SALDO
        from LCTOCTB, EMPRESA where CHAVELCTOCTB > 2)");

    EXPECT_THAT(table.types, ElementsAre(Inteiro, Real, Data, DataHora, Texto, Blob, Inteiro, Variante, Variante));
    EXPECT_EQ(table.rows.at(0), (TValores{5'000'000'000,
                                          101.0,
                                          TData{2024, 2, 29},
                                          TDataHora{{2024, 3, 1}, 13 * 3600 + 5 * 60 + 9},
                                          "Ação d'água \\",
                                          std::string{"\0\xff"
                                                      "A",
                                                      3},
                                          {},
                                          50.5,
                                          0}));
    EXPECT_THAT(Select(*books, "select CODIGOESTAB from ESTAB").types, ElementsAre(Inteiro));
}

TEST_P(Engine, BindsValuesAsWhatTheyAreComparedWith) {
    const auto books = Filled(kEntries);
    const struct {
        std::string condition;
        TValores values;
        int count;
    } cases[] = {
        {"CONTACTBCRED = $1", {"20"}, 1},
        {"CHAVELCTOCTB = $1", {5e9}, 1},
        {"VALORLCTOCTB = $1", {0.25}, 1},
        {"CONTACTBDEB = coalesce($1, CONTACTBDEB)", {""}, 2},
        {"DATALCTOCTB between $1 and $1", {TData{2024, 2, 29}}, 1},
        {"DATALCTOCTB > $1", {TData{1, 1, 1}}, 2},
        {"DATAHORALCTOCTB <= $1", {TDataHora{{2024, 3, 1}, 13 * 3600 + 5 * 60 + 9}}, 1},
        {"CONTACTBCRED = $2 and CONTACTBDEB = $1", {10, 20}, 1},
        {"COMPLHIST = $1", {"Ação d'água \\"}, 1},
        // Bytes that are not UTF-8 are Latin-1, as on a page: the same row on both engines, and no refusal by the server.
        {"COMPLHIST = $1", {"A\xe7\xe3o d'\xe1gua \\"}, 1},
        {"COMPLHIST like $1", {"%\xc3'%"}, 0},
    };
    for (const auto& [condition, values, count] : cases)
        EXPECT_EQ(Scalar(*books, "select count(*) from LCTOCTB where " + condition, values).AsInteger(), count) << condition;
}

// Each typed item is a value of its own, and preparing a statement with many of them takes no longer than with one each.
TEST_P(Engine, BindsALongSelectionQuicklyAndSelectsWhatItHolds) {
    const auto books = Filled("insert into ABREVIACAOCTB (ABREVIACAO) values ('a'), ('B'), ('11'), ('1.2')");
    std::string selection = "B;1.2";
    for (int item = 0; item < 40'000; ++item) selection += ";x" + std::to_string(item);
    const auto start = std::chrono::steady_clock::now();
    const standin::Statement statement{"select count(*) from ABREVIACAOCTB where 0 = 0" +
                                       FilterInterval("ABREVIACAO", selection, TInclusao::Texto)};
    ASSERT_EQ(statement.values().size(), 40'002U);
    EXPECT_EQ(Scalar(*books, statement.sql(), statement.values()).AsInteger(), 2);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{2});

    // Beneath "1" lies "1.2", not "11"; beneath "B" nothing but itself. Two values an item, in a few lists.
    std::string under = "1;B";
    for (int item = 0; item < 20'000; ++item) under += ";y" + std::to_string(item);
    const auto again = std::chrono::steady_clock::now();
    const standin::Statement beneath{"select ABREVIACAO from ABREVIACAOCTB where " +
                                     standin::UnderAnyInStatement("ABREVIACAO", under) + " order by 1"};
    EXPECT_EQ(Select(*books, beneath.sql(), beneath.values()).rows, (std::vector<TValores>{{"1.2"}, {"B"}}));
    EXPECT_LT(std::chrono::steady_clock::now() - again, std::chrono::seconds{2});
}

TEST_P(Engine, OrdersTextByBytes) {
    const auto books = Filled("insert into ABREVIACAOCTB (ABREVIACAO) values ('a'), ('B'), ('11'), ('1.2')");
    EXPECT_EQ(Select(*books, "select ABREVIACAO from ABREVIACAOCTB order by 1").rows,
              (std::vector<TValores>{{"1.2"}, {"11"}, {"B"}, {"a"}}));
}

TEST_P(Engine, AReportOrdersNamesAsADictionaryDoes) {
    // Accents and case count only between names that are otherwise alike, and the lower case comes first.
    const std::vector<std::string> names{"Zeta",     "Tubos",   "depósito", "Ágil", "Depreciação",
                                         "Depósito", "abacate", "Têxtil",   "Agil", "agil"};
    std::string script = "insert into GRUPESSOA (CODIGOGRUPESSOA) values (1);";
    for (std::size_t code = 0; code < names.size(); ++code) {
        const auto person = std::to_string(code + 1);
        script += "insert into PESSOA (CODIGOPESSOA, NOMEPESSOA) values (" + person + ", '" + names[code] + "');" +
                  "insert into GRUPESSOACONTACTB (CODIGOGRUPESSOA, CODIGOPESSOA) values (1, " + person + ");";
    }
    constexpr int kPerson = 12;
    std::vector<std::string> listed;
    for (const auto& line : support::Print(*Filled(script), "rlPartnerGroups", {{"pOrdenarLista", "2"}}).Lines({kPerson}))
        listed.push_back(line.cells.at(1));
    EXPECT_THAT(listed,
                ElementsAre("abacate", "agil", "Agil", "Ágil", "depósito", "Depósito", "Depreciação", "Têxtil", "Tubos", "Zeta"));
}

TEST_P(Engine, MovementsHoldEachSideAndTheInitialLoadInOwnCurrency) {
    const auto books = Filled(kEntries + std::string{R"(
        insert into IMPLSALDOCTB values (1, 1, 20, 0, '2023-12-31', 7, -1), (1, 1, 20, 2, '2023-12-31', 900, -1))"});
    EXPECT_EQ(Select(*books, "select CONTACTB, sum(VALORDEB), sum(VALORCRED) from SALDOCTB group by 1 order by 1").rows,
              (std::vector<TValores>{{10, 101.25, 0}, {20, 0, 7.25}}));
}

TEST_P(Engine, RunsTheSameQueryWhileDeliveringItsRows) {
    const auto books = Filled("");
    const std::string numbers = "with recursive N(I) as (select 1 union all select I + 1 from N where I < $1) select I from N";
    Table outer;
    outer.afterRow = [&] {
        if (outer.rows.size() != 1) return;
        EXPECT_EQ(Select(*books, numbers, {3}).rows.size(), 3u);
        EXPECT_THAT([&] { Select(*books, "select NADA from EMPRESA"); }, FailsWith("refused a statement"));
    };
    books->Query(numbers, TValores{10'000}, outer);
    ASSERT_EQ(outer.rows.size(), 10'000u);
    EXPECT_EQ(outer.rows.back(), TValores{10'000});
}

TEST_P(Engine, StreamsRowsAsTheyAreAskedForWhileOtherStatementsRun) {
    const auto books = Filled("");
    const std::string numbers = "with recursive N(I) as (select 1 union all select I + 1 from N where I < $1) select I from N";
    const auto rows = books->Open(numbers, TValores{12'000});
    EXPECT_THAT(rows->Columns(), testing::SizeIs(1));
    std::int64_t expected = 0;
    for (const TValores* row = rows->Next(); row; row = rows->Next()) {
        ASSERT_EQ(row->at(0).AsInteger(), ++expected);
        if (expected % 5'000 != 1) continue;
        const auto inner = books->Open(numbers, TValores{3});
        EXPECT_EQ(inner->Next()->at(0).AsInteger(), 1);
        EXPECT_THAT([&] { Select(*books, "select NADA from EMPRESA"); }, FailsWith("refused a statement"));
        EXPECT_EQ(Scalar(*books, numbers + " order by 1 desc", {4}).AsInteger(), 4);
    }
    EXPECT_EQ(expected, 12'000);
    EXPECT_EQ(rows->Next(), nullptr);
    EXPECT_THAT([&] { books->Open("select NADA from EMPRESA", {}); }, FailsWith("refused a statement"));
    EXPECT_EQ(Scalar(*books, "select count(*) from EMPRESA").AsInteger(), 0);
}

// A column keeps its value while the text repeats, which nulls and other values between them must not confuse.
TEST_P(Engine, EachRowReadsAsItsOwnWhereTextsAndDaysRepeat) {
    const auto books = Filled(R"(
        insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, VALORLCTOCTB, COMPLHIST, DATAHORALCTOCTB)
        values (1, 1, 1, '2024-01-05', 1, 'x', '2024-01-05 08:00:00'), (1, 2, 1, '2024-01-05', 2, 'x', null),
               (1, 3, 1, '2024-01-06', 3, null, '2024-01-05 08:00:00'), (1, 4, 1, '2024-01-05', 4, 'x', '2024-01-05 08:00:00'),
               (1, 5, 1, '2024-01-05', 5, 'y', '2024-01-06 08:00:00'))");
    const TDataHora eight{{2024, 1, 5}, 8 * 3600};
    const std::vector<TValores> expected{{TData{2024, 1, 5}, "x", eight},
                                         {TData{2024, 1, 5}, "x", {}},
                                         {TData{2024, 1, 6}, {}, eight},
                                         {TData{2024, 1, 5}, "x", eight},
                                         {TData{2024, 1, 5}, "y", TDataHora{{2024, 1, 6}, 8 * 3600}}};
    const std::string sql = "select DATALCTOCTB, COMPLHIST, DATAHORALCTOCTB from LCTOCTB order by CHAVELCTOCTB";
    EXPECT_EQ(Select(*books, sql).rows, expected);
    std::vector<TValores> streamed;
    const auto rows = books->Open(sql, {});
    for (const TValores* row = rows->Next(); row; row = rows->Next()) streamed.push_back(*row);
    EXPECT_EQ(streamed, expected);
}

// SQLite gives each value a kind of its own, even down one column: equal texts or numbers of another kind are not the value kept.
TEST_F(InFolder, ReadsEachValueAsTheKindThatItHasInTheFile) {
    const auto books = CreateDatabase(location, support::Scripts(), Contents::Schema);
    const std::string sql =
        "select column1 from (values ('5'), (5), (5.0), (5), (x'35'), (null), ('5'), (5), ('5.0'), (5.0), (''), (null), (''), "
        "('5'))";
    const std::vector<TValor::TConteudo> expected{
        "5", std::int64_t{5}, 5.0, std::int64_t{5}, "5", {}, "5", std::int64_t{5}, "5.0", 5.0, "", {}, "", "5"};
    std::vector<TValor::TConteudo> queried, streamed;
    for (const TValores& row : Select(*books, sql).rows) queried.push_back(row.at(0).Conteudo());
    const auto rows = books->Open(sql, {});
    for (const TValores* row = rows->Next(); row; row = rows->Next()) streamed.push_back(row->at(0).Conteudo());
    EXPECT_EQ(queried, expected);
    EXPECT_EQ(streamed, expected);
}

// A statement keeps its columns from one run to the next; a table that has changed meanwhile is read as it is now.
TEST_F(InFolder, ReadsTheColumnsThatATableHasNowWhenItsStatementRunsAgain) {
    const auto books = CreateDatabase(location, support::Scripts(), Contents::Schema);
    books->Execute("create table NOTAS (NUMERO integer); insert into NOTAS values (7);");
    const std::string sql = "select * from NOTAS";
    EXPECT_THAT(Select(*books, sql).types, ElementsAre(Inteiro));
    EXPECT_EQ(books->Open(sql, {})->Next()->size(), 1u);

    books->Execute("alter table NOTAS add column EMISSAO date; update NOTAS set EMISSAO = '2024-03-01';");
    const Table table = Select(*books, sql);
    EXPECT_THAT(table.types, ElementsAre(Inteiro, Data));
    EXPECT_EQ(table.rows.at(0), (TValores{7, TData{2024, 3, 1}}));
    const auto rows = books->Open(sql, {});
    EXPECT_EQ(*rows->Next(), (TValores{7, TData{2024, 3, 1}}));
}

TEST_P(Engine, ReadsOneSnapshotThroughFailuresAndWritesNothing) {
    CreateDatabase(location, support::Scripts(), Contents::Schema)->Execute(kEntries);
    const auto writer = OpenDatabase(location, Access::Write);
    // In its default mode SQLite keeps the snapshot by making writers wait.
    if (GetParam() == "sqlite") Select(*writer, "pragma journal_mode = wal");
    const auto reader = OpenDatabase(location);
    writer->Execute("delete from LCTOCTB");

    for (const char* sql : {"select * from NADA", "delete from ORIGEMLCTOCTB", "select 1; select 2", "select $1 + 1"})
        EXPECT_THROW(Select(*reader, sql), DatabaseError) << sql;
    Table refusing;
    refusing.afterRow = [] { throw EErro{"enough"}; };
    EXPECT_THROW(reader->Query("select * from LCTOCTB", {}, refusing), EErro);

    EXPECT_EQ(Select(*reader, "select * from LCTOCTB").rows.size(), 2u);
    EXPECT_EQ(Select(*writer, "select * from ORIGEMLCTOCTB").rows.size(), 4u);
}

TEST_P(Engine, ALockHeldByAnotherProgramIsWaitedForAWhileThenSaidSo) {
    CreateDatabase(location, support::Scripts(), Contents::Schema)->Execute(kEntries);
    const auto holder = OpenDatabase(location, Access::Write);
    Select(*holder, GetParam() == "sqlite" ? "begin exclusive" : "begin");
    if (GetParam() == "postgres") Select(*holder, "lock table LCTOCTB in access exclusive mode");

    const auto started = std::chrono::steady_clock::now();
    EXPECT_THAT([&] { Select(*OpenDatabase(location), "select count(*) from LCTOCTB"); },
                FailsWith("is locked by another program."));
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds{kLockWaitSeconds});
}

TEST_P(Engine, AFailedScriptChangesNothing) {
    const auto books = CreateDatabase(location, support::Scripts(), Contents::Schema);
    EXPECT_THROW(books->Execute("insert into EMPRESA values (1, 'A', null); insert into EMPRESA values (2, null, null)"),
                 DatabaseError);
    EXPECT_EQ(Scalar(*books, "select count(*) from EMPRESA").AsInteger(), 0);
}

TEST_P(Engine, KeepsAnEntryWhoseNarrativeAndDocumentAreLong) {
    // Letters that do not repeat, so that neither engine can store them in less room.
    std::string text;
    for (std::uint32_t seed = 1; text.size() < 20'000;)
        text += static_cast<char>('a' + (seed = seed * 1103515245 + 12345) / 65536 % 26);
    const auto books = Filled(R"(
        insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB, COMPLHIST,
                             NUMERODCTO)
        values (1, 1, 1, '2024-03-01', 10, 20, 5, ')" +
                              text + "', '" + text + "')");
    const Table table = Select(*books, "select COMPLHIST, NUMERODCTO from LCTOCTB where CODIGOEMPRESA = 1 and CONTACTBDEB = 10");
    EXPECT_EQ(table.rows, (std::vector<TValores>{{text, text}}));
}

TEST_P(Engine, RefusesADateOrAnAmountThatItWouldMisread) {
    const auto books = Filled(kEntries);
    for (const std::string change : {"DATALCTOCTB = '31/31/2024'", "DATALCTOCTB = '2023-02-29'", "VALORLCTOCTB = '5,50'"})
        EXPECT_THROW(books->Execute("update LCTOCTB set " + change), DatabaseError) << change;
}

TEST_P(Engine, NeitherReadsNorFillsAnotherProgramsDatabase) {
    OpenDatabase(location, Access::Write)->Execute("create table RECEITAS (NOME text); insert into RECEITAS values ('bolo')");
    EXPECT_THAT([&] { OpenDatabase(location); }, FailsWith("is not an accounting database"));
    EXPECT_THAT([&] { CreateDatabase(location, support::Scripts(), Contents::Schema); }, FailsWith("already has tables"));
    EXPECT_EQ(Scalar(*OpenDatabase(location, Access::Write), "select NOME from RECEITAS").AsString(), "bolo");
}

TEST_P(Engine, AFailedCreationLeavesNothingBehind) {
    fs::create_directory(folder / "sample");
    for (const char* script : {"schema.sql", "sqlite.sql"}) fs::copy(support::Scripts() / script, folder);
    std::ofstream{folder / "sample" / "broken.sql"} << "select make_date(2023, 2, 29)";

    EXPECT_THAT([&] { CreateDatabase(location, folder, Contents::Sample); }, FailsWith("broken.sql"));
    EXPECT_FALSE(fs::exists(folder / "books.db"));
    EXPECT_NO_THROW(CreateDatabase(location, folder, Contents::Schema));
}

using DatabaseFile = InFolder;

TEST_F(DatabaseFile, SaysWhatIsWrongWithIt) {
    const auto open = [&] { OpenDatabase(location); };
    EXPECT_THAT(open, FailsWith("books.db does not exist"));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_THAT([&] { OpenDatabase(folder); }, FailsWith("is a folder"));

    CreateDatabase(location, support::Scripts(), Contents::Schema);
    fs::resize_file(location, fs::file_size(location) / 2);
    EXPECT_THAT(open, FailsWith("books.db is damaged"));

    std::ofstream{location} << "Uma carta ao contador, que não é um banco de dados.";
    EXPECT_THAT(open, FailsWith("books.db is not a database"));
}

TEST_F(DatabaseFile, ADateThatIsNoneIsAnErrorThatNamesItsColumn) {
    for (const std::string date : {"31/12/2024", "2023-02-29"}) {
        const auto books =
            support::Books("pragma ignore_check_constraints = on; insert into ESTABHISTORICO values (1, 1, '" + date + "')");
        EXPECT_THAT([&] { Select(*books, "select * from ESTABHISTORICO"); },
                    Stops(AllOf(HasSubstr("DATAHISTORICO"), HasSubstr(date))));
    }
}

// The rows that SQLite keeps once the checks are off, read row by row or added up, stop with one message that names the row and
// shows what it holds; a date that is none also stops the look for the first and last of a company's dates, which no period
// would otherwise read.
TEST_F(DatabaseFile, AStoredValueThatIsNoneStopsEveryStatementThatReadsIt) {
    const std::string row = "The row CODIGOEMPRESA 1, CHAVELCTOCTB 2 of the table LCTOCTB holds ";
    const std::string noAmount = " in the column VALORLCTOCTB, which is not an amount that a report can add up.";
    const std::string noDate = " in the column DATALCTOCTB, which is not a date.";
    const struct {
        std::string change;
        std::string message;
        bool date = false;
    } cases[] = {
        {"VALORLCTOCTB = 'abc'", row + R"("abc")" + noAmount},
        {"VALORLCTOCTB = x'00ff00'", row + R"("\x00\xFF\x00")" + noAmount},
        {"VALORLCTOCTB = 5e16", row + R"("5.0e+16")" + noAmount},
        {"VALORLCTOCTB = -1e308 * 10", row + R"("-Inf")" + noAmount},
        {"DATALCTOCTB = 'not a date'", row + R"("not a date")" + noDate, true},
        {"DATALCTOCTB = 20240301", row + R"("20240301")" + noDate, true},
        {"DATALCTOCTB = '2024-02-30'", row + R"("2024-02-30")" + noDate, true},
    };
    for (const auto& [change, message, date] : cases) {
        SCOPED_TRACE(change);
        const auto books = support::Books(std::string{"pragma ignore_check_constraints = on;"} + kEntries +
                                          "; insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (1, 'Serra');" +
                                          "update LCTOCTB set " + change + " where CHAVELCTOCTB = 2");
        EXPECT_THAT([&] { Select(*books, "select CHAVELCTOCTB, DATALCTOCTB, VALORLCTOCTB from LCTOCTB"); }, Stops(message));
        // Whose dates are checked as the statement is written.
        const std::function<std::string()> sums[] = {
            [&] { return "sum(" + books->CentsOf("LCTOCTB", "L.VALORLCTOCTB", "L.DATALCTOCTB") + ")"; },
            [&] { return books->SumOfCents("LCTOCTB", "L.VALORLCTOCTB", "L.DATALCTOCTB"); }};
        for (const auto& sum : sums) EXPECT_THAT([&] { Select(*books, "select " + sum() + " from LCTOCTB L"); }, Stops(message));
        if (date)
            EXPECT_THAT([&] { books->CheckStoredDates("LCTOCTB", "DATALCTOCTB"); }, Stops(message));
        else
            EXPECT_NO_THROW(books->CheckStoredDates("LCTOCTB", "DATALCTOCTB"));
    }
}

// Each amount adds up as its cents, rounded half away from zero as the server stores it; a fraction of a cent, which only a file
// holds, adds nothing. Sums of two columns in one statement each name their own.
TEST_P(Engine, SumsEachStoredAmountAsItsCents) {
    const auto books = Filled(R"(
        insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, VALORLCTOCTB, VALORLCTOMOEDA)
        values (1, 1, 1, '2024-03-01', 10, 0.004, 1), (1, 2, 1, '2024-03-01', 10, 0.005, 2), (1, 3, 1, '2024-03-01', 10, -0.005, 3),
               (1, 4, 1, '2024-03-02', 10, 10.10, 4), (1, 5, 1, '2024-03-02', null, 0.10, 5))");
    const std::string cents = books->SumOfCents("LCTOCTB", "L.VALORLCTOCTB", "L.DATALCTOCTB");
    const std::string other = books->SumOfCents("LCTOCTB", "L.VALORLCTOMOEDA", "L.DATALCTOCTB");
    EXPECT_EQ(Scalar(*books, "select " + cents + " from LCTOCTB L").AsFloat(), 1020);
    EXPECT_EQ(Scalar(*books, "select " + cents + " filter (where L.CONTACTBDEB is not null) from LCTOCTB L").AsFloat(), 1010);
    EXPECT_EQ(Scalar(*books, "select " + other + " - " + cents + " from LCTOCTB L").AsFloat(), 1500 - 1020);
    EXPECT_TRUE(Scalar(*books, "select " + cents + " from LCTOCTB L where L.CHAVELCTOCTB > 5").IsNull());
}

// Below the server's limit, a stored amount can still be one whose cents no figure holds.
TEST_P(Engine, AnAmountThatNoFigureHoldsStopsTheStatement) {
    const auto books =
        Filled(std::string{kEntries} + "; update LCTOCTB set VALORLCTOCTB = 90071992547409.92 where CHAVELCTOCTB = 2");
    EXPECT_THAT(
        [&] { Select(*books, "select CHAVELCTOCTB, VALORLCTOCTB from LCTOCTB"); },
        Stops(AllOf(testing::StartsWith(R"(The row CODIGOEMPRESA 1, CHAVELCTOCTB 2 of the table LCTOCTB holds "90071992547409.9)"),
                    testing::EndsWith(R"(" in the column VALORLCTOCTB, which is not an amount that a report can add up.)"))));
    EXPECT_EQ(Scalar(*books, "select VALORLCTOCTB from LCTOCTB where CHAVELCTOCTB = 5000000000").AsFloat(), 101);
}

TEST_F(DatabaseFile, ReadsATimeAsOtherProgramsWriteItAndRefusesOneThatIsNone) {
    const auto read = [](const std::string& stored) {
        const auto books = support::Books(kEntries + ("update LCTOCTB set DATAHORALCTOCTB = '" + stored + "'"));
        return Scalar(*books, "select DATAHORALCTOCTB from LCTOCTB");
    };
    for (const char* stored : {"2024-03-01 13:05", "2024-03-01T13:05:00.250-03:00"})
        EXPECT_EQ(read(stored).AsString(), "01/03/2024 13:05:00") << stored;
    EXPECT_THAT([&] { read("2024-03-01 25:00:00"); }, Stops(HasSubstr("DATAHORALCTOCTB")));
}

TEST(DatabaseServer, ARefusedConnectionShowsNoPassword) {
    for (const char* uri : {"postgresql://ana:segredo@/livros?host=/nowhere", "postgres:///livros?host=/nowhere&password=segredo",
                            "postgresql://ana:segredo@[::1/livros", "postgresql://ana:segredo%zz@localhost/livros",
                            "postgresql://ana:meu@segredo@localhost/livros", "postgresql://ana:segredo/1@localhost/livros",
                            "postgresql://ana:a=b@segredo@localhost/livros", "postgresql://ana:segredo/livros"})
        EXPECT_THAT([&] { OpenDatabase(uri); },
                    Fails(AllOf(HasSubstr("PostgreSQL"), Not(HasSubstr("segredo")), Not(HasSubstr("\n")))));
}

TEST(DatabaseServer, ALostConnectionIsSaidSo_postgres) {
    if (!support::HasServer()) GTEST_SKIP();
    const std::string location = support::NewServerDatabase();
    const auto administrator = CreateDatabase(location, support::Scripts(), Contents::Schema);
    const auto reader = OpenDatabase(location);
    Select(*administrator, "select pg_terminate_backend($1, 10000)", {Scalar(*reader, "select pg_backend_pid()")});
    EXPECT_THAT([&] { Select(*reader, "select * from EMPRESA"); }, FailsWith("was lost"));
}

TEST(DatabaseServer, AStatementThatTheClientLibraryRefusesSaysWhyAndLosesNoConnection_postgres) {
    if (!support::HasServer()) GTEST_SKIP();
    const auto books = CreateDatabase(support::NewServerDatabase(), support::Scripts(), Contents::Schema);
    std::string sql = "select 1 where 1 in ($1";
    for (int number = 2; number <= 70'000; ++number) sql += ", $" + std::to_string(number);
    EXPECT_THAT([&] { Select(*books, sql + ")", TValores(70'000, 1)); },
                Fails(AllOf(HasSubstr("refused a statement: "), HasSubstr("65535"), Not(HasSubstr("lost")))));
    EXPECT_EQ(Scalar(*books, "select 2").AsInteger(), 2);
}

TEST(DatabaseServer, AStatementThatNeverReturnsIsGivenUp_postgres) {
    if (!support::HasServer()) GTEST_SKIP();
    const auto books = CreateDatabase(support::NewServerDatabase(), support::Scripts(), Contents::Schema);
    // Shortened here: the session's own limit is minutes.
    Select(*books, "set statement_timeout = 100");
    EXPECT_THAT([&] { Select(*books, "select pg_sleep(100)"); }, FailsWith("gave no answer to a statement within"));
}

}  // namespace
}  // namespace standin
