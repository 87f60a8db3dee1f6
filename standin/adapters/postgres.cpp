#include "standin/adapters/postgres.h"

#include <libpq-fe.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "host/text.h"
#include "standin/core/conversions.h"
#include "standin/core/words.h"

namespace standin {
namespace {

constexpr int kRowsPerFetch = 5000;
constexpr const char* kConnectTimeoutSeconds = "20";
/// Far beyond the longest statement of a report on a large company, so that only one that never returns is given up.
constexpr int kStatementTimeoutMinutes = 10;

/// Whatever the server's own settings, values arrive in the form that is read here, and a backslash in a literal is no escape.
/// A lock that another program holds is waited for as long as on SQLite.
std::string SessionSettings() {
    return R"(
        set client_encoding = 'UTF8';
        set datestyle = 'ISO';
        set standard_conforming_strings = on;
        set cursor_tuple_fraction = 1;
        set lock_timeout = ')" +
           std::to_string(kLockWaitSeconds) + "s'; set statement_timeout = '" + std::to_string(kStatementTimeoutMinutes) + "min'";
}

/// The error codes that the server gives a lock waited for too long and a statement cancelled by its timeout.
constexpr std::string_view kLockNotAvailable = "55P03";
constexpr std::string_view kQueryCanceled = "57014";

/// The fixed numbers of the built-in types.
enum TypeId : Oid {
    Bytea = 17,
    Int8 = 20,
    Int2 = 21,
    Int4 = 23,
    Float4 = 700,
    Float8 = 701,
    Date = 1082,
    Timestamp = 1114,
    Numeric = 1700
};

struct Release {
    void operator()(PGconn* handle) const { PQfinish(handle); }
    void operator()(PGresult* result) const { PQclear(result); }
    void operator()(PQconninfoOption* options) const { PQconninfoFree(options); }
    void operator()(unsigned char* bytes) const { PQfreemem(bytes); }
};
using Result = std::unique_ptr<PGresult, Release>;

bool HasNumericPorts(const PQconninfoOption* option) {
    for (; option->keyword; ++option)
        if (option->val && std::string_view{option->keyword} == "port")
            return std::string_view{option->val}.find_first_not_of("0123456789,") == std::string_view::npos;
    return true;
}

/// The first line, as the end of a sentence.
std::string Reason(std::string_view message) {
    message = message.substr(0, message.find('\n'));
    return std::string{message} + (message.ends_with('.') ? "" : ".");
}

/// A value as the text that is sent for it. It goes untyped, so the server takes it for whatever it is compared with.
struct Encoder {
    using Text = std::optional<std::string>;

    Text operator()(std::monostate) const { return std::nullopt; }
    Text operator()(std::int64_t whole) const { return std::to_string(whole); }
    Text operator()(TData date) const { return IsoText(date); }
    Text operator()(TDataHora moment) const { return IsoText(moment); }
    Text operator()(const std::string& text) const { return text; }
    Text operator()(double real) const {
        char digits[32];
        return std::string{digits, std::to_chars(std::begin(digits), std::end(digits), real).ptr};
    }
};

TFieldType TypeOf(Oid type) {
    switch (type) {
        case Int2:
        case Int4:
        case Int8: return TFieldType::Inteiro;
        case Float4:
        case Float8:
        case Numeric: return TFieldType::Real;
        case Date: return TFieldType::Data;
        case Timestamp: return TFieldType::DataHora;
        case Bytea: return TFieldType::Blob;
        default: return TFieldType::Texto;
    }
}

/// A computed column gets no type, as on SQLite: a report may write cents into one that selects 0.
TFieldDefs ColumnsOf(const PGresult* result) {
    TFieldDefs columns;
    for (int i = 0; i < PQnfields(result); ++i)
        columns.push_back(
            {PQfname(result, i), PQftable(result, i) == InvalidOid ? TFieldType::Variante : TypeOf(PQftype(result, i))});
    return columns;
}

template <class Number>
Number ReadNumber(std::string_view text) {
    Number number{};
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string ReadBlob(const char* escaped) {
    std::size_t size = 0;
    const std::unique_ptr<unsigned char, Release> bytes{PQunescapeBytea(reinterpret_cast<const unsigned char*>(escaped), &size)};
    if (!bytes) throw std::bad_alloc{};
    return {reinterpret_cast<const char*>(bytes.get()), size};
}

/// A stored amount that the schema's type holds but a figure does not, at that place of the result.
struct TooLarge {
    int row;
    int column;
};

TValor Read(const PGresult* result, int row, int column, const std::string& name) {
    if (PQgetisnull(result, row, column)) return {};
    const std::string_view text{PQgetvalue(result, row, column), static_cast<std::size_t>(PQgetlength(result, row, column))};
    switch (const TFieldType type = TypeOf(PQftype(result, column))) {
        case TFieldType::Inteiro: return ReadNumber<std::int64_t>(text);
        case TFieldType::Real: {
            const auto number = ReadNumber<double>(text);
            if (std::fabs(number) >= kLargestAmount && PQftable(result, column) != InvalidOid) throw TooLarge{row, column};
            return number;
        }
        case TFieldType::Data:
        case TFieldType::DataHora: return ReadMoment(text, type, name);
        case TFieldType::Blob: return ReadBlob(text.data());
        default: return text;
    }
}

void Deliver(const PGresult* result, const TFieldDefs& columns, RowSink& rows) {
    TValores values(columns.size());
    for (int row = 0; row < PQntuples(result); ++row) {
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = Read(result, row, static_cast<int>(i), columns[i].nome);
        rows.Row(values);
    }
}

class Postgres final : public Connection {
public:
    Postgres(const std::string& uri, Access access) : access_{access} {
        // What the URI says overrides what stands before it.
        const char* const keys[] = {"connect_timeout", "fallback_application_name", "dbname", nullptr};
        const char* const values[] = {kConnectTimeoutSeconds, "relatorio", uri.c_str(), nullptr};
        handle_.reset(PQconnectdbParams(keys, values, /*expand_dbname=*/1));
        if (PQstatus(handle_.get()) != CONNECTION_OK)
            throw DatabaseError{Say("The PostgreSQL database cannot be opened: {1}", {Reason(PQerrorMessage(handle_.get()))})};
        name_ = PQdb(handle_.get());
        PQsetNoticeProcessor(
            handle_.get(), [](void*, const char*) {}, nullptr);
        Run(SessionSettings());
        if (access == Access::Read) Run("begin isolation level repeatable read read only");
    }

    void Query(const std::string& sql, std::span<const TValor> values, RowSink& rows) override {
        if (access_ == Access::Read) return Stream(sql, values, rows);
        const Result result = Send(sql, values);
        const TFieldDefs columns = ColumnsOf(result.get());
        rows.Columns(columns);
        DeliverChecked(result.get(), columns, rows);
    }

    std::unique_ptr<RowStream> Open(const std::string& sql, std::span<const TValor> values) override {
        if (access_ != Access::Read) return Database::Open(sql, values);
        return std::make_unique<Rows>(*this, sql, values);
    }

    void Run(const std::string& script) override { Checked(PQexec(handle_.get(), script.c_str())); }

    std::string Name() const override { return name_; }
    std::string TablesQuery() const override {
        return "select table_name from information_schema.tables where table_schema = any (current_schemas(false))";
    }
    /// A locale's order would break the tree order of classifications.
    std::map<std::string, std::string> Types() const override {
        return {{"integer", "bigint"},
                {"amount", "numeric(18,2)"},
                {"rate", "numeric(20,8)"},
                {"text", "text collate \"C\""},
                {"blob", "bytea"}};
    }

private:
    /// The span of one query. Going back to its savepoint closes the cursor and, after a failure, keeps the snapshot usable.
    class Scope {
    public:
        explicit Scope(Postgres& database) : database_{database} {
            database_.Run("savepoint query");
            ++database_.openQueries_;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        /// Should this fail, so will the next statement, which can tell.
        ~Scope() {
            --database_.openQueries_;
            PQclear(PQexec(database_.handle_.get(), "rollback to query; release query"));
        }

    private:
        Postgres& database_;
    };

    /// A cursor read a batch at a time, as the rows are asked for.
    class Rows final : public RowStream {
    public:
        Rows(Postgres& database, const std::string& sql, std::span<const TValor> values)
            : database_{database},
              scope_{database},
              fetch_{"fetch " + std::to_string(kRowsPerFetch) + " from rows_" + std::to_string(database.openQueries_)} {
            database_.Send("declare rows_" + std::to_string(database.openQueries_) + " no scroll cursor for " + sql, values);
            batch_ = database_.Send(fetch_);
            columns_ = ColumnsOf(batch_.get());
            row_.resize(columns_.size());
        }

        const TValores* Next() override {
            if (next_ == PQntuples(batch_.get())) {
                if (next_ < kRowsPerFetch) return nullptr;
                batch_ = database_.Send(fetch_);
                next_ = 0;
                if (PQntuples(batch_.get()) == 0) return nullptr;
            }
            try {
                for (std::size_t i = 0; i < row_.size(); ++i)
                    row_[i] = Read(batch_.get(), next_, static_cast<int>(i), columns_[i].nome);
            } catch (const TooLarge& place) {
                database_.RaiseTooLarge(batch_.get(), place);
            }
            ++next_;
            return &row_;
        }

    private:
        Postgres& database_;
        const Scope scope_;
        const std::string fetch_;
        Result batch_;
        int next_ = 0;
        TValores row_;
    };

    /// Through a cursor, so that a large result is never held whole, and whoever takes the rows may run other queries meanwhile.
    void Stream(const std::string& sql, std::span<const TValor> values, RowSink& rows) {
        const Scope scope{*this};
        const std::string cursor = "rows_" + std::to_string(openQueries_);
        const std::string fetch = "fetch " + std::to_string(kRowsPerFetch) + " from " + cursor;
        Send("declare " + cursor + " no scroll cursor for " + sql, values);

        Result batch = Send(fetch);
        const TFieldDefs columns = ColumnsOf(batch.get());
        rows.Columns(columns);
        for (;; batch = Send(fetch)) {
            DeliverChecked(batch.get(), columns, rows);
            if (PQntuples(batch.get()) < kRowsPerFetch) return;
        }
    }

    void DeliverChecked(const PGresult* result, const TFieldDefs& columns, RowSink& rows) {
        try {
            Deliver(result, columns, rows);
        } catch (const TooLarge& place) {
            RaiseTooLarge(result, place);
        }
    }

    /// Names the table and column of the place, and the key of the first row there that holds the amount.
    [[noreturn]] void RaiseTooLarge(const PGresult* result, TooLarge place) {
        const std::string table = std::to_string(PQftable(result, place.column));
        const std::string amount = PQgetvalue(result, place.row, place.column);
        const Result names = Send(R"(
            select quote_ident(C.relname), upper(C.relname), quote_ident(A.attname), upper(A.attname),
                   (select string_agg(quote_ident(K.attname), ', ' order by array_position(I.indkey::int2[], K.attnum))
                      from pg_index I join pg_attribute K on K.attrelid = I.indrelid and K.attnum = any (I.indkey::int2[])
                     where I.indrelid = C.oid and I.indisprimary)
              from pg_class C join pg_attribute A on A.attrelid = C.oid
             where C.oid = $1 and A.attnum = $2)",
                                  TValores{TValor{table}, TValor{static_cast<std::int64_t>(PQftablecol(result, place.column))}});
        StoredFault fault{.kind = StoredFault::Kind::Amount,
                          .table = PQgetvalue(names.get(), 0, 1),
                          .column = PQgetvalue(names.get(), 0, 3),
                          .row = "?",
                          .value = amount};
        const std::string keys = PQgetvalue(names.get(), 0, 4);
        if (!keys.empty()) {
            const Result row = Send("select concat_ws(', ', " + UpperNamed(keys) + ") from " + PQgetvalue(names.get(), 0, 0) +
                                        " where " + PQgetvalue(names.get(), 0, 2) + " = $1 order by " + keys + " limit 1",
                                    TValores{TValor{amount}});
            if (PQntuples(row.get()) == 1) fault.row = PQgetvalue(row.get(), 0, 0);
        }
        RaiseStoredFault(fault);
    }

    /// "A, B" as the SQL for "A 1, B 2".
    static std::string UpperNamed(const std::string& keys) {
        TnStringArray named;
        for (std::size_t at = 0; at < keys.size();) {
            const auto end = std::min(keys.find(", ", at), keys.size());
            const std::string key = keys.substr(at, end - at);
            named.push_back("upper('" + key + "') || ' ' || " + key);
            at = end + 2;
        }
        return Juntar(named, ", ");
    }

    Result Send(const std::string& sql, std::span<const TValor> values = {}) {
        std::vector<Encoder::Text> texts;
        for (const TValor& value : values) texts.push_back(std::visit(Encoder{}, Bindable(value).Conteudo()));
        std::vector<const char*> pointers;
        for (const auto& text : texts) pointers.push_back(text ? text->c_str() : nullptr);
        return Checked(PQexecParams(handle_.get(), sql.c_str(), static_cast<int>(pointers.size()), /*paramTypes=*/nullptr,
                                    pointers.data(), /*paramLengths=*/nullptr, /*paramFormats=*/nullptr, /*resultFormat=*/0));
    }

    Result Checked(PGresult* answer) {
        Result result{answer};
        const ExecStatusType status = PQresultStatus(answer);
        if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK || status == PGRES_EMPTY_QUERY) return result;

        if (PQstatus(handle_.get()) != CONNECTION_OK)
            throw DatabaseError{Say("The connection to the database {1} was lost.", {name_})};
        // Without the server's reason, libpq refused to send the statement (for one, with more values than it can number),
        // and says why in words of its own, which never quote the URI.
        const char* reason = PQresultErrorField(answer, PG_DIAG_MESSAGE_PRIMARY);
        if (!reason)
            throw DatabaseError{Say("The database {1} refused a statement: {2}", {name_, Reason(PQerrorMessage(handle_.get()))})};
        const char* code = PQresultErrorField(answer, PG_DIAG_SQLSTATE);
        if (code && code == kLockNotAvailable) throw DatabaseError{LockedMessage(name_)};
        if (code && code == kQueryCanceled)
            throw DatabaseError{Say("The database {1} gave no answer to a statement within {2} minutes.",
                                    {name_, std::to_string(kStatementTimeoutMinutes)})};
        throw DatabaseError{Say("The database {1} refused a statement: {2}", {name_, Reason(reason)})};
    }

    Access access_;
    std::unique_ptr<PGconn, Release> handle_;
    std::string name_;
    int openQueries_ = 0;
};

}  // namespace

/// libpq's own complaints about a URI quote it, and it takes the rest of a password with "@" or "/" for a host, port or database,
/// and a password without a host for the port.
void CheckPostgresUri(const std::string& uri) {
    const std::string address = uri.substr(0, uri.find('=', uri.find('?'))).substr(uri.find("//") + 2);
    const auto at = address.rfind('@');
    const bool strayPassword = at != address.npos && address.find_first_of("@/") != at;
    const std::unique_ptr<PQconninfoOption, Release> options{PQconninfoParse(uri.c_str(), nullptr)};
    if (strayPassword || !options || !HasNumericPorts(options.get()))
        throw DatabaseError{Say("The PostgreSQL URI is malformed; its form is postgresql://user@host:port/database.")};
}

std::unique_ptr<Connection> ConnectPostgres(const std::string& uri, Access access) {
    CheckPostgresUri(uri);
    return std::make_unique<Postgres>(uri, access);
}

}  // namespace standin
