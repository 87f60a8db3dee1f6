#include "standin/adapters/sqlite.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "host/text.h"
#include "standin/core/conversions.h"
#include "standin/core/tokens.h"
#include "standin/core/words.h"

namespace standin {
namespace {

/// With SQLite's own 2 MB, a join of entries to their shares reads the same pages from the file again and again. The size also
/// bounds what each sort of a statement keeps in memory before it spills into a temporary file, and a book's statement may sort
/// twice.
constexpr int kPageCacheKilobytes = 16 * 1024;
/// Statements with a selection written into them seldom repeat, so the cache starts afresh at this size.
constexpr std::size_t kCachedStatements = 200;

struct Release {
    void operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Release>;

/// A statement whose placeholders "$1", "$2"... are each a plain "?", and the number that each of them stood for. SQLite
/// looks a placeholder that has a name ("$2", and "?2" too) up among all of them, in preparing and in binding, so that a
/// statement with many values took time with their square; a plain "?" is simply the next value.
struct Anonymous {
    std::string sql;
    std::vector<std::size_t> numbers;
};

/// A statement ready to run again, and which value each of its placeholders takes, in order.
struct Prepared {
    Statement statement;
    std::vector<std::size_t> numbers;
    /// Its columns, kept with it in the cache, since a book runs the same few statements for every account; read again when
    /// SQLite has prepared it anew (`reprepared` times, as they were counted).
    TFieldDefs columns{};
    int reprepared = -1;
};

Anonymous AnonymousPlaceholders(const std::string& sql) {
    Anonymous anonymous;
    const std::vector<Token> tokens = Tokenize(sql);
    std::size_t copied = 0;
    for (std::size_t at = 0; at + 1 < tokens.size(); ++at) {
        const std::string_view sign = tokens[at].text;
        const Token& number = tokens[at + 1];
        if (sign != "$" || number.kind != Token::Kind::Number || number.text.data() != sign.data() + 1) continue;
        const std::size_t start = sign.data() - sql.data();
        anonymous.sql.append(sql, copied, start - copied).append("?");
        anonymous.numbers.push_back(std::strtoull(std::string{number.text}.c_str(), nullptr, 10));
        copied = start + 1 + number.text.size();
    }
    anonymous.sql.append(sql, copied);
    return anonymous;
}

std::string_view Bytes(sqlite3_value* value) {
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
    return {bytes, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

/// PostgreSQL's make_date(year, month, day), for scripts that run on both engines.
void MakeDate(sqlite3_context* call, int, sqlite3_value** arguments) {
    try {
        const TData date{sqlite3_value_int(arguments[0]), sqlite3_value_int(arguments[1]), sqlite3_value_int(arguments[2])};
        sqlite3_result_text(call, IsoText(date).c_str(), -1, SQLITE_TRANSIENT);
    } catch (const EConversao&) {
        sqlite3_result_error(call, "make_date was given a day that does not exist", -1);
    }
}

/// PostgreSQL's decode(digits, 'hex'), likewise.
void Decode(sqlite3_context* call, int, sqlite3_value** arguments) {
    constexpr std::string_view kBlanks = " \t\r\n";
    constexpr int kBase = 16;
    const std::string_view digits = Bytes(arguments[0]);
    bool valid = Bytes(arguments[1]) == "hex";
    std::string bytes;
    for (auto at = digits.find_first_not_of(kBlanks); valid && at != digits.npos; at = digits.find_first_not_of(kBlanks, at + 2)) {
        const std::string_view pair = digits.substr(at, 2);
        unsigned char byte = 0;
        valid = std::from_chars(pair.data(), pair.data() + pair.size(), byte, kBase).ptr - pair.data() == 2;
        bytes += static_cast<char>(byte);
    }
    if (valid)
        sqlite3_result_blob64(call, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    else
        sqlite3_result_error(call, "decode takes pairs of hexadecimal digits and 'hex'", -1);
}

TFieldType TypeOf(const char* declared) {
    static constexpr std::pair<const char*, TFieldType> kTypes[] = {
        {"INTEGER", TFieldType::Inteiro},    {"REAL", TFieldType::Real},  {"DATE", TFieldType::Data},
        {"TIMESTAMP", TFieldType::DataHora}, {"TEXT", TFieldType::Texto}, {"BLOB", TFieldType::Blob},
    };
    for (const auto& [name, type] : kTypes)
        if (declared && sqlite3_stricmp(declared, name) == 0) return type;
    return TFieldType::Variante;
}

TFieldDefs ColumnsOf(sqlite3_stmt* statement) {
    TFieldDefs columns;
    for (int i = 0; i < sqlite3_column_count(statement); ++i)
        columns.push_back({sqlite3_column_name(statement, i), TypeOf(sqlite3_column_decltype(statement, i))});
    return columns;
}

/// After the statement's first step, which prepares it anew where the schema has changed.
const TFieldDefs& ColumnsOf(Prepared& prepared) {
    sqlite3_stmt* statement = prepared.statement.get();
    const int reprepared = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (reprepared != prepared.reprepared) {
        prepared.columns = ColumnsOf(statement);
        prepared.reprepared = reprepared;
    }
    return prepared.columns;
}

std::string Quoted(std::string_view name) {
    std::string quoted{"\""};
    for (const char c : name) quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

std::string TextOf(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

Statement Prepare(sqlite3* handle, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
    return Statement{statement};
}

/// The texts of a statement's first column.
std::vector<std::string> FirstColumn(sqlite3* handle, const std::string& sql) {
    std::vector<std::string> texts;
    if (const Statement statement = Prepare(handle, sql))
        while (sqlite3_step(statement.get()) == SQLITE_ROW) texts.push_back(TextOf(statement.get(), 0));
    return texts;
}

/// The key of the first row of the table that holds the value in the column, as "CODIGOEMPRESA 1, CHAVELCTOCTB 7"; empty when
/// there is none. It reads the whole table, which only a run that is about to stop does.
std::string RowHolding(sqlite3* handle, std::string_view table, std::string_view column, sqlite3_value* value) {
    std::vector<std::string> keys =
        FirstColumn(handle, "select name from pragma_table_info(" + Quoted(table) + ") where pk > 0 order by pk");
    if (keys.empty()) keys.push_back("rowid");

    TnStringArray quoted;
    for (const auto& key : keys) quoted.push_back(Quoted(key));
    const Statement row = Prepare(handle, "select " + Juntar(quoted, ", ") + " from " + Quoted(table) + " where " + Quoted(column) +
                                              " is ? order by " + Juntar(quoted, ", ") + " limit 1");
    if (!row || sqlite3_bind_value(row.get(), 1, value) != SQLITE_OK || sqlite3_step(row.get()) != SQLITE_ROW) return {};
    TnStringArray named;
    for (std::size_t i = 0; i < keys.size(); ++i)
        named.push_back(keys[i] + " " + ShownBytes(TextOf(row.get(), static_cast<int>(i))));
    return Juntar(named, ", ");
}

/// Names the first row that holds the value in the column, or, when the column is one of a view that joins several tables, in a
/// column of that kind of any table.
[[noreturn]] void RaiseFaultAt(sqlite3* handle, StoredFault::Kind kind, std::string_view table, std::string_view column,
                               sqlite3_value* value) {
    StoredFault fault{.kind = kind, .table = std::string{table}, .column = std::string{column}, .value = std::string{Bytes(value)}};
    fault.row = RowHolding(handle, table, column, value);
    if (fault.row.empty()) {
        const char* types = kind == StoredFault::Kind::Amount ? "'REAL'" : "'DATE', 'TIMESTAMP'";
        for (const auto& other : FirstColumn(handle, "select name from sqlite_schema where type = 'table' order by name"))
            for (const auto& name : FirstColumn(
                     handle, "select name from pragma_table_info(" + Quoted(other) + ") where upper(type) in (" + types + ")"))
                if (fault.row.empty()) {
                    fault.row = RowHolding(handle, other, name, value);
                    if (!fault.row.empty()) {
                        fault.table = other;
                        fault.column = name;
                    }
                }
    }
    if (fault.row.empty()) fault.row = "?";
    RaiseStoredFault(fault);
}

/// The amount, when the stored value is one that a figure holds to the cent.
std::optional<double> FigureOf(sqlite3_value* value) {
    const int kind = sqlite3_value_type(value);
    if (kind != SQLITE_INTEGER && kind != SQLITE_FLOAT) return std::nullopt;
    const double amount = sqlite3_value_double(value);
    if (!(std::fabs(amount) < kLargestAmount)) return std::nullopt;
    return amount;
}

bool IsFigure(sqlite3_value* value) { return FigureOf(value).has_value(); }

/// An amount that a figure holds in whole cents, rounded as SQLite's round().
double WholeCents(double amount) {
    constexpr double kExactWholes = 4503599627370496.0;  // 2^52: from here every double is whole
    const double cents = amount * 100;
    if (!(std::fabs(cents) < kExactWholes)) return cents;
    return static_cast<double>(static_cast<std::int64_t>(cents + (cents < 0 ? -0.5 : 0.5)));
}

/// Whether the text starts with a day that exists, written yyyy-mm-dd: the quick answer for the form that nearly every stored date
/// has, which a sum asks of each of its rows.
bool StartsWithIsoDay(std::string_view text) {
    const auto digits = [&](std::size_t at, std::size_t count) {
        int number = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (!IsDigit(text[i])) return -1;
            number = number * 10 + (text[i] - '0');
        }
        return number;
    };
    if (text.size() < kIsoDateLength || text[4] != '-' || text[7] != '-') return false;
    const int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

/// Whether a stored date reads as one, as ReadMoment reads it.
bool IsDate(sqlite3_value* value) {
    if (sqlite3_value_type(value) != SQLITE_TEXT) return false;
    const std::string_view text{reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                static_cast<std::size_t>(sqlite3_value_bytes(value))};
    return StartsWithIsoDay(text) || ParseIsoMoment(text.substr(0, kIsoDateLength));
}

/// is_stored_date(value): whether the stored value reads as a date.
void IsStoredDate(sqlite3_context* call, int, sqlite3_value** arguments) { sqlite3_result_int(call, IsDate(arguments[0]) ? 1 : 0); }

/// A stored value that a statement met and that is not what its column holds, until the statement's failure tells it.
struct PendingFault {
    StoredFault::Kind kind = StoredFault::Kind::Amount;
    std::string table;
    std::string column;
    std::unique_ptr<sqlite3_value, decltype(&sqlite3_value_free)> value{nullptr, sqlite3_value_free};
};

/// Makes the statement fail at a stored amount that no figure holds, keeping where it is for the failure to name.
void RefuseAmount(sqlite3_context* call, PendingFault& fault, std::string_view table, std::string_view column,
                  sqlite3_value* amount) {
    fault.kind = StoredFault::Kind::Amount;
    fault.table = std::string{table};
    fault.column = std::string{column};
    fault.value.reset(sqlite3_value_dup(amount));
    sqlite3_result_error(call, "a stored value is not what its column holds", -1);
}

/// stored_cents(amount, table, column): the amount in whole cents, or an error when the amount is none that a figure holds. The
/// names tell the error where to look.
void StoredCents(sqlite3_context* call, int, sqlite3_value** arguments) {
    if (const auto amount = FigureOf(arguments[0]))
        sqlite3_result_double(call, WholeCents(*amount));
    else if (sqlite3_value_type(arguments[0]) == SQLITE_NULL)
        sqlite3_result_null(call);
    else
        RefuseAmount(call, *static_cast<PendingFault*>(sqlite3_user_data(call)), Bytes(arguments[1]), Bytes(arguments[2]),
                     arguments[0]);
}

/// "VALORLCTOCTB" of "L.VALORLCTOCTB"
std::string ColumnNamed(std::string_view named) { return std::string{named.substr(named.rfind('.') + 1)}; }

/// The column that an aggregate sum_of_cents_N adds up, and where a failure tells what it met.
struct SummedColumn {
    std::string function;
    std::string table;
    std::string column;
    PendingFault* fault = nullptr;
};

/// sum_of_cents_N(amount): the sum of the amounts in whole cents, null without one, as sum(). Its one argument is all that each
/// row passes: the daily sums over a million entries took an eighth more work than a sum of the column as sums of stored_cents(),
/// which calls a function besides and passes three values a row, and a fourteenth more with the two names passed alone. Whole
/// cents add up exactly in a double as far as a figure holds them; a sum past that is refused where it is read.
void SumOfCentsStep(sqlite3_context* call, int, sqlite3_value** arguments) {
    if (const auto amount = FigureOf(arguments[0])) {
        auto* sum = static_cast<double*>(sqlite3_aggregate_context(call, sizeof(double)));
        if (sum)
            *sum += WholeCents(*amount);
        else
            sqlite3_result_error_nomem(call);
    } else if (sqlite3_value_type(arguments[0]) != SQLITE_NULL) {
        const auto& summed = *static_cast<const SummedColumn*>(sqlite3_user_data(call));
        RefuseAmount(call, *summed.fault, summed.table, summed.column, arguments[0]);
    }
}

void SumOfCentsFinal(sqlite3_context* call) {
    if (const auto* sum = static_cast<const double*>(sqlite3_aggregate_context(call, 0)))
        sqlite3_result_double(call, *sum);
    else
        sqlite3_result_null(call);
}

/// Reads a statement's rows into one row of values, in which a column keeps its value while the text that it was read from
/// repeats: names, origins and the days of a book come again and again, and are then neither copied nor parsed anew.
class RowReader {
public:
    explicit RowReader(const TFieldDefs& columns) : columns_{columns}, row_(columns_.size()), momentTexts_(columns_.size()) {}

    const TFieldDefs& columns() const { return columns_; }

    /// Of the row at which the statement stands.
    const TValores& Read(sqlite3_stmt* statement) {
        for (std::size_t i = 0; i < row_.size(); ++i) {
            sqlite3_value* value = sqlite3_column_value(statement, static_cast<int>(i));
            const TFieldDef& column = columns_[i];
            TValor& held = row_[i];
            const int kind = sqlite3_value_type(value);
            if (kind == SQLITE_NULL) {
                if (!held.IsNull()) held = {};
            } else if (column.tipo == TFieldType::Data || column.tipo == TFieldType::DataHora) {
                ReadMoment(statement, i, value);
            } else if (kind == SQLITE_INTEGER && column.tipo != TFieldType::Real) {
                Keep(held, static_cast<std::int64_t>(sqlite3_value_int64(value)));
            } else if (kind == SQLITE_INTEGER || kind == SQLITE_FLOAT) {
                if (column.tipo == TFieldType::Real && !IsFigure(value)) Refuse(statement, StoredFault::Kind::Amount, i, value);
                Keep(held, sqlite3_value_double(value));
            } else if (column.tipo == TFieldType::Real) {
                Refuse(statement, StoredFault::Kind::Amount, i, value);
            } else {
                KeepText(held, Bytes(value));
            }
        }
        return row_;
    }

private:
    void ReadMoment(sqlite3_stmt* statement, std::size_t i, sqlite3_value* value) {
        const std::string_view text = Bytes(value);
        if (!row_[i].IsNull() && text == momentTexts_[i]) return;
        auto moment = MomentOf(text, columns_[i].tipo);
        if (!moment) Refuse(statement, StoredFault::Kind::Date, i, value);
        row_[i] = std::move(*moment);
        momentTexts_[i] = text;
    }

    /// A stored column names the row that holds the value; any other is only named itself. Where a column comes from is asked
    /// only here: a statement that reads a few rows, as a book opens one for each account, pays nothing for it.
    [[noreturn]] void Refuse(sqlite3_stmt* statement, StoredFault::Kind kind, std::size_t column, sqlite3_value* value) const {
        const char* table = sqlite3_column_table_name(statement, static_cast<int>(column));
        const char* name = sqlite3_column_origin_name(statement, static_cast<int>(column));
        if (table && name) RaiseFaultAt(sqlite3_db_handle(statement), kind, table, name, value);
        if (kind == StoredFault::Kind::Date) standin::ReadMoment(Bytes(value), columns_[column].tipo, columns_[column].nome);
        throw StoredValueError{Say("The column {1} holds \"{2}\", which is not an amount that a report can add up.",
                                   {columns_[column].nome, ShownBytes(Bytes(value))})};
    }

    /// Codes and flags repeat from row to row as texts do. A real is the same only to the bit, which tells -0 from 0.
    template <class Number>
    static void Keep(TValor& held, Number number) {
        const auto* same = std::get_if<Number>(&held.Conteudo());
        if (!same || std::bit_cast<std::int64_t>(*same) != std::bit_cast<std::int64_t>(number)) held = number;
    }

    /// A text that changes is written over the one before, in the room that it has. The row is the reader's own: only those who
    /// read it see it as constant.
    static void KeepText(TValor& held, std::string_view text) {
        const auto* before = std::get_if<std::string>(&held.Conteudo());
        if (!before) {
            held = text;
        } else if (*before != text) {
            auto& room = const_cast<std::string&>(*before);
            room.clear();
            room.append(text);
        }
    }

    TFieldDefs columns_;
    TValores row_;
    /// Of each column of dates, the text that its value was read from.
    std::vector<std::string> momentTexts_;
};

/// Binds a value of any kind to one placeholder.
struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t whole) const { return sqlite3_bind_int64(statement, index, whole); }
    int operator()(double real) const { return sqlite3_bind_double(statement, index, real); }
    int operator()(TData date) const { return (*this)(IsoText(date)); }
    int operator()(TDataHora moment) const { return (*this)(IsoText(moment)); }
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
};

class Sqlite final : public Connection {
public:
    Sqlite(const std::string& file, Access access) : file_{file} {
        OpenFile(access == Access::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        sqlite3_busy_timeout(handle_.get(), kLockWaitSeconds * 1000);
        AddFunction("make_date", 3, MakeDate);
        AddFunction("decode", 2, Decode);
        AddFunction("stored_cents", 3, StoredCents, &pending_);
        AddFunction("is_stored_date", 1, IsStoredDate);
        Run("pragma cache_size = -" + std::to_string(kPageCacheKilobytes));
        // The snapshot starts with the transaction's first read.
        if (access == Access::Read) Run("begin; select count(*) from sqlite_master");
    }

    void Query(const std::string& sql, std::span<const TValor> values, RowSink& rows) override {
        // The statement is out of the cache while it runs, since whoever takes the rows may run the same one.
        Prepared prepared = Take(sql);
        Bind(prepared, values);
        Deliver(prepared, rows);
        Keep(sql, std::move(prepared));
    }

    std::unique_ptr<RowStream> Open(const std::string& sql, std::span<const TValor> values) override {
        return std::make_unique<Rows>(*this, sql, values);
    }

    void Run(const std::string& script) override { Check(sqlite3_exec(handle_.get(), script.c_str(), nullptr, nullptr, nullptr)); }

    std::string Name() const override { return file_; }
    std::string TablesQuery() const override { return "select name from sqlite_master where type in ('table', 'view')"; }
    /// Not NUMERIC, whose whole values SQLite would divide as integers. Without the checks it would store any text, and then sum
    /// '5,50' as 5 and sort '06/01/2026' before every period.
    std::map<std::string, std::string> Types() const override {
        const std::string number = R"(real constraint "@ takes a number such as 1234.56" check (typeof(@) <> 'text'))";
        const std::string date = R"(date constraint "@ takes a date such as 2026-12-31" check (date(@, '+0 days') is @))";
        return {{"amount", number}, {"rate", number}, {"date", date}};
    }

    /// The schema's checks keep text out of amounts and hold dates to days that exist, but a program that bypasses them can store
    /// anything, and SQLite would add 'abc' up as 0 and sort 'not a date' after every period. The amount is checked on each row
    /// that the statement adds up; its dates once, before, since a sum need not read them.
    std::string CentsOf(std::string_view table, std::string_view amount, std::string_view date) override {
        CheckStoredDates(table, ColumnNamed(date));
        return "stored_cents(" + std::string{amount} + ", '" + std::string{table} + "', '" + ColumnNamed(amount) + "')";
    }

    /// One aggregate for each column that statements add up, which knows the column's name, so that each row passes only its
    /// amount.
    std::string SumOfCents(std::string_view table, std::string_view amount, std::string_view date) override {
        CheckStoredDates(table, ColumnNamed(date));
        const std::string summed = ColumnNamed(amount);
        auto known = std::ranges::find_if(summedColumns_,
                                          [&](const SummedColumn& each) { return each.table == table && each.column == summed; });
        if (known == summedColumns_.end()) {
            known = summedColumns_.insert(summedColumns_.end(),
                                          {.function = "sum_of_cents_" + std::to_string(summedColumns_.size() + 1),
                                           .table = std::string{table},
                                           .column = summed,
                                           .fault = &pending_});
            constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
            Check(sqlite3_create_function(handle_.get(), known->function.c_str(), 1, kFlags, &*known, nullptr, SumOfCentsStep,
                                          SumOfCentsFinal));
        }
        return known->function + "(" + std::string{amount} + ")";
    }

    /// Each distinct date of each company once. Through an index by company and date, the next one is a seek, so a million
    /// entries over two years cost some seven hundred; without one, each row's date is read once, in one pass that sorts nothing.
    void CheckStoredDates(std::string_view table, std::string_view column) override {
        const std::string checked = std::string{table} + "." + std::string{column};
        if (datesChecked_.contains(checked)) return;
        const std::string name = Quoted(table), date = Quoted(column);
        const std::string of = " from " + name + " where CODIGOEMPRESA = ";
        const std::string sql =
            IndexedByCompanyAnd(table, column)
                ? "with recursive day(company, value) as (select CODIGOEMPRESA, (select min(" + date + ")" + of +
                      "E.CODIGOEMPRESA) from EMPRESA E union all select company, (select min(" + date + ")" + of +
                      "day.company and " + date + " > day.value) from day where value is not null)" +
                      " select value from day where value is not null"
                : "select " + date + " from " + name + " where " + date + " is not null and not " + "is_stored_date(" + date + ")";
        sqlite3_stmt* handle = nullptr;
        Check(sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &handle, nullptr));
        const Statement statement{handle};
        while (Step(handle))
            if (sqlite3_value* value = sqlite3_column_value(handle, 0); !IsDate(value))
                RaiseFaultAt(handle_.get(), StoredFault::Kind::Date, table, column, value);
        datesChecked_.insert(checked);
    }

    bool IndexedByCompanyAnd(std::string_view table, std::string_view column) const {
        return !FirstColumn(handle_.get(),
                            "select I.name from pragma_index_list(" + Quoted(table) + ") I where " +
                                "(select name from pragma_index_info(I.name) where seqno = 0) = 'CODIGOEMPRESA' and " +
                                "(select name from pragma_index_info(I.name) where seqno = 1) = '" + std::string{column} + "'")
                    .empty();
    }

    void CopyFrom(const Sqlite& source) {
        constexpr int kAllPages = -1;
        sqlite3_backup* backup = sqlite3_backup_init(handle_.get(), "main", source.handle_.get(), "main");
        if (!backup) Fail();
        sqlite3_backup_step(backup, kAllPages);
        Check(sqlite3_backup_finish(backup));
    }

private:
    /// Steps as the rows are asked for, the first time at once, so that a statement that fails from the start raises there.
    class Rows final : public RowStream {
    public:
        Rows(Sqlite& database, const std::string& sql, std::span<const TValor> values)
            : database_{database}, sql_{sql}, prepared_{database.Take(sql)} {
            database_.Bind(prepared_, values);
            more_ = database_.Step(statement());
            reader_.emplace(ColumnsOf(prepared_));
            columns_ = reader_->columns();
        }
        Rows(const Rows&) = delete;
        Rows& operator=(const Rows&) = delete;
        ~Rows() override { database_.Keep(sql_, std::move(prepared_)); }

        const TValores* Next() override {
            if (!stepped_) more_ = more_ && database_.Step(statement());
            stepped_ = false;
            if (!more_) return nullptr;
            return &reader_->Read(statement());
        }

    private:
        sqlite3_stmt* statement() const { return prepared_.statement.get(); }

        Sqlite& database_;
        std::string sql_;
        Prepared prepared_;
        bool more_ = false;
        bool stepped_ = true;
        std::optional<RowReader> reader_;
    };

    void Keep(const std::string& sql, Prepared prepared) {
        sqlite3_reset(prepared.statement.get());
        if (cache_.size() >= kCachedStatements) cache_.clear();
        cache_.emplace(sql, std::move(prepared));
    }

    void OpenFile(int flags) {
        // SQLite would take a name that starts with "file:" for a URI with options.
        const std::string path = file_.starts_with("file:") ? "./" + file_ : file_;
        sqlite3* handle = nullptr;
        const int status = sqlite3_open_v2(path.c_str(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
        handle_.reset(handle);
        Check(status);
    }

    void AddFunction(const char* name, int arguments, void (*function)(sqlite3_context*, int, sqlite3_value**),
                     void* data = nullptr) {
        constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
        Check(sqlite3_create_function(handle_.get(), name, arguments, kFlags, data, function, nullptr, nullptr));
    }

    Prepared Take(const std::string& sql) {
        if (auto cached = cache_.extract(sql)) return std::move(cached.mapped());
        sqlite3_stmt* handle = nullptr;
        const char* end = nullptr;
        Anonymous anonymous = AnonymousPlaceholders(sql);
        Check(sqlite3_prepare_v2(handle_.get(), anonymous.sql.c_str(), -1, &handle, &end));
        Statement statement{handle};
        if (!statement || anonymous.sql.find_first_not_of(" \t\r\n", end - anonymous.sql.c_str()) != anonymous.sql.npos)
            throw DatabaseError{Say("A query must be exactly one statement.")};
        return {std::move(statement), std::move(anonymous.numbers)};
    }

    void Bind(const Prepared& prepared, std::span<const TValor> values) {
        sqlite3_stmt* statement = prepared.statement.get();
        int index = 0;
        for (const std::size_t number : prepared.numbers) {
            if (number < 1 || number > values.size())
                throw DatabaseError{Say("The placeholder ${1} of a statement has no value.", {std::to_string(number)})};
            Check(std::visit(Binder{statement, ++index}, Bindable(values[number - 1]).Conteudo()));
        }
        if (index != sqlite3_bind_parameter_count(statement))
            throw DatabaseError{Say("A statement has a placeholder other than $1, $2..., which has no value.")};
    }

    void Deliver(Prepared& prepared, RowSink& rows) {
        sqlite3_stmt* statement = prepared.statement.get();
        bool more = Step(statement);
        RowReader reader{ColumnsOf(prepared)};
        rows.Columns(reader.columns());
        for (; more; more = Step(statement)) rows.Row(reader.Read(statement));
    }

    bool Step(sqlite3_stmt* statement) {
        const int status = sqlite3_step(statement);
        if (status != SQLITE_ROW && status != SQLITE_DONE) Fail();
        return status == SQLITE_ROW;
    }

    void Check(int status) {
        if (status != SQLITE_OK) Fail();
    }

    [[noreturn]] void Fail() {
        if (pending_.value) {
            const PendingFault fault = std::move(pending_);
            pending_ = {};
            RaiseFaultAt(handle_.get(), fault.kind, fault.table, fault.column, fault.value.get());
        }
        switch (sqlite3_errcode(handle_.get())) {
            case SQLITE_NOTADB: throw DatabaseError{Say("The file {1} is not a database.", {file_})};
            case SQLITE_CORRUPT: throw DatabaseError{Say("The database {1} is damaged.", {file_})};
            case SQLITE_BUSY: throw DatabaseError{LockedMessage(file_)};
            case SQLITE_FULL: throw DatabaseError{Say("The database {1} has run out of disk space.", {file_})};
            case SQLITE_IOERR:
            case SQLITE_CANTOPEN: throw DatabaseError{Say("The database {1} cannot be used: {2}.", {file_, SystemReason()})};
            case SQLITE_READONLY:
                // Readers too keep a write-ahead log's index beside the database.
                if (FolderRefusesWriting())
                    throw DatabaseError{
                        Say("The database {1} keeps a write-ahead log, so the folder that holds it must be writable.", {file_})};
                [[fallthrough]];
            default: throw DatabaseError{Say("The database {1} refused a statement: {2}.", {file_, sqlite3_errmsg(handle_.get())})};
        }
    }

    /// The last call that failed may have been a look for a file that was not there yet, so a folder that refuses the file that
    /// was to be made there tells the reason.
    std::string SystemReason() const {
        int error = sqlite3_system_errno(handle_.get());
        if (error == ENOENT && FolderRefusesWriting()) error = EACCES;
        return error != 0 ? std::generic_category().message(error) : sqlite3_errmsg(handle_.get());
    }

    bool FolderRefusesWriting() const {
        const std::filesystem::path folder = std::filesystem::path{file_}.parent_path();
        return access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0 && errno == EACCES;
    }

    std::string file_;
    std::unique_ptr<sqlite3, Release> handle_;
    std::unordered_map<std::string, Prepared> cache_;
    PendingFault pending_;
    /// A deque, since each function keeps the address of its column.
    std::deque<SummedColumn> summedColumns_;
    /// The tables and date columns whose dates all lie in time.
    std::set<std::string> datesChecked_;
};

}  // namespace

std::unique_ptr<Connection> ConnectSqlite(const std::string& file, Access access) {
    if (file.empty()) throw DatabaseError{Say("The name of the database is empty.")};
    if (access == Access::Read && file != ":memory:") {
        std::error_code unreadable;  // opening it will tell why
        const auto type = std::filesystem::status(file, unreadable).type();
        if (type == std::filesystem::file_type::not_found) throw DatabaseError{Say("The database {1} does not exist.", {file})};
        if (type == std::filesystem::file_type::directory) throw DatabaseError{Say("{1} is a folder, not a database.", {file})};
    }
    return std::make_unique<Sqlite>(file, access);
}

std::unique_ptr<Database> CopySqliteToMemory(const std::string& file) {
    auto copy = std::make_unique<Sqlite>(":memory:", Access::Write);
    copy->CopyFrom(Sqlite{file, Access::Read});
    return copy;
}

}  // namespace standin
