// Runs the benchmark's scripts on a new database, and copies one to a PostgreSQL server.
#include "bench/books.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "bench/measure.h"
#include "standin/adapters/databases.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

// Builds the benchmark's SQLite databases from scripts and copies one into a fresh PostgreSQL
// database. Both generators go through Generate, which returns an existing file if it is newer
// than the scripts and otherwise builds a draft in a child process and renames it into place.
// CopyToServer recreates the target database, applies the schema, then streams the tables through
// COPY inside one transaction. Failures surface as EErro, and the Release handles free
// connections, results and statements on the way out.
const fs::path kScripts = SOURCE_ROOT "/database";

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Checks existence first, since last_write_time throws for a missing file. An equal timestamp
// counts as stale. The recursive walk visits subdirectories too, so adding or deleting a file
// inside one also triggers a rebuild through the directory's own time.
bool IsCurrent(const fs::path& books, const fs::path& script) {
    if (!exists(books)) return false;
    const auto isOlder = [made = last_write_time(books)](const fs::path& source) { return last_write_time(source) < made; };
    return isOlder(script) && std::ranges::all_of(fs::recursive_directory_iterator{kScripts}, isOlder);
}

fs::path Generate(const fs::path& books, standin::Contents start, const std::string& preamble, const fs::path& script) {
    if (IsCurrent(books, script)) return books;

    std::printf("Generating %s...\n", books.c_str());
    const auto began = std::chrono::steady_clock::now();
    const std::string draft = books.string() + ".draft";
    // A run that failed leaves its draft behind, and the new one has to start from nothing.
    // Removing a file that does not exist is no error.
    fs::remove(draft);
    MeasureOnce(script, [&] {
        std::ifstream text{script};
        standin::CreateDatabase(draft, kScripts, start)->Execute(preamble + std::string{std::istreambuf_iterator{text}, {}});
    });
    // Reached only when the child succeeded, since MeasureOnce throws otherwise. A half-built
    // database therefore never bears the name that IsCurrent looks for.
    fs::rename(draft, books);
    std::printf("Generated in %.0f seconds.\n", SecondsSince(began));
    return books;
}

// One deleter for all four C handles, chosen by overload. unique_ptr does not call it for a null
// pointer.
struct Release {
    void operator()(PGconn* server) const { PQfinish(server); }
    void operator()(PGresult* result) const { PQclear(result); }
    void operator()(sqlite3* books) const { sqlite3_close(books); }
    void operator()(sqlite3_stmt* rows) const { sqlite3_finalize(rows); }
};
using Server = std::unique_ptr<PGconn, Release>;
using Rows = std::unique_ptr<sqlite3_stmt, Release>;

Server Connect(const std::string& uri) {
    // libpq returns a connection object even when connecting fails, and the message lives in it.
    // It is owned before the check, so the throw still frees it.
    Server server{PQconnectdb(uri.c_str())};
    if (PQstatus(server.get()) != CONNECTION_OK)
        throw EErro{"The server cannot be reached: " + std::string{PQerrorMessage(server.get())}};
    return server;
}

// Takes ownership of `answer` and frees it on success and failure alike. The message is read from
// the connection, not from the result.
void Check(PGconn* server, PGresult* answer, ExecStatusType expected) {
    const std::unique_ptr<PGresult, Release> result{answer};
    if (PQresultStatus(result.get()) != expected)
        throw EErro{std::string{"The server refused the copy: "} + PQerrorMessage(server)};
}

void Run(PGconn* server, const std::string& sql) { Check(server, PQexec(server, sql.c_str()), PGRES_COMMAND_OK); }

/// A URI names its database between the host and the query.
std::string WithDatabase(const std::string& server, const std::string& database) {
    // The search starts after "://", so that its slashes are not taken for the path. With database
    // "books", host/old?opt=1 becomes host/books?opt=1, and host?opt=1, where `path` and `query`
    // are the same position, becomes host/books?opt=1.
    const auto path = server.find_first_of("/?", server.find("://") + 3);
    const auto query = path == server.npos ? path : server.find('?', path);
    return server.substr(0, path) + "/" + database + (query == server.npos ? "" : server.substr(query));
}

Rows Prepare(sqlite3* books, const std::string& sql) {
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(books, sql.c_str(), -1, &rows, nullptr) != SQLITE_OK) throw EErro{sqlite3_errmsg(books)};
    return Rows{rows};
}

/// In the text format of COPY, where a null is \N and a backslash, a tab or an end of line is escaped.
void AppendValue(std::string& line, sqlite3_stmt* rows, int column) {
    // Asked before the value is fetched, because SQLite leaves the type undefined once a fetch has
    // converted the value.
    const int type = sqlite3_column_type(rows, column);
    if (type == SQLITE_NULL) {
        line += "\\N";
    } else if (type == SQLITE_BLOB) {
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(rows, column));
        // Appends two backslashes and an x. COPY turns the pair into one backslash, which leaves
        // the \x that opens bytea's hex form.
        line += "\\\\x";
        for (int at = 0; at < sqlite3_column_bytes(rows, column); ++at) {
            constexpr char digits[] = "0123456789abcdef";
            // The high half of the byte comes first: 175 gives 10 and 15, hence "af".
            line += digits[bytes[at] / 16];
            line += digits[bytes[at] % 16];
        }
    } else {
        // Integers and floats come here too, converted to text by SQLite. The length is asked
        // after this call, so it counts the bytes of the converted text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, column));
        for (const char* at = text; at != text + sqlite3_column_bytes(rows, column); ++at) {
            switch (*at) {
                case '\\': line += "\\\\"; break;
                case '\t': line += "\\t"; break;
                case '\n': line += "\\n"; break;
                case '\r': line += "\\r"; break;
                default: line += *at;
            }
        }
    }
}

/// In place of what the schema may have put there.
void CopyTable(sqlite3* books, const std::string& table, PGconn* server) {
    const Rows rows = Prepare(books, "select * from " + table);
    std::string columns;
    // COPY is given the column names in the order of the select, so the server's table may order
    // its columns differently.
    for (int column = 0; column < sqlite3_column_count(rows.get()); ++column)
        columns += (column ? ", " : "") + std::string{sqlite3_column_name(rows.get(), column)};
    Run(server, "truncate " + table);
    Check(server, PQexec(server, ("copy " + table + " (" + columns + ") from stdin").c_str()), PGRES_COPY_IN);

    // About a megabyte. The size is checked after a whole row, so the buffer outgrows this by one
    // row at most.
    constexpr std::size_t kBatch = 1 << 20;
    std::string batch;
    const auto send = [&] {
        if (PQputCopyData(server, batch.data(), static_cast<int>(batch.size())) != 1)
            throw EErro{std::string{"The server refused the copy: "} + PQerrorMessage(server)};
        batch.clear();
    };
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(rows.get()); ++column) {
            if (column) batch += '\t';
            AppendValue(batch, rows.get(), column);
        }
        batch += '\n';
        if (batch.size() > kBatch) send();
    }
    // Sends the rows left under the threshold; for an empty table there are none.
    send();
    if (PQputCopyEnd(server, nullptr) != 1) throw EErro{std::string{"The server refused the copy: "} + PQerrorMessage(server)};
    // PQputCopyEnd only queues the end of the data. Whether the server accepted the rows is known
    // from this result.
    Check(server, PQgetResult(server), PGRES_COMMAND_OK);
}

}  // namespace

fs::path MillionEntries(const fs::path& folder) {
    return Generate(folder / "books.db", standin::Contents::Schema, "", SOURCE_ROOT "/bench/books.sql");
}

fs::path GrownSample(const fs::path& folder, Size size) {
    const std::string accounts = std::to_string(size.accounts), entries = std::to_string(size.entries),
                      company = std::to_string(size.company);
    // The sizes are part of the name because IsCurrent compares times only and would not notice
    // other sizes. Accounts 2000, entries 1000000 and company 1 give sample-2000-1000000-1.db;
    // company 0 drops the last part.
    const std::string name = "sample-" + accounts + "-" + entries + (size.company ? "-" + company : "") + ".db";
    // The preamble runs on the same connection as the script, which can therefore read SIZE. Being
    // temporary, the table does not stay in the finished file.
    return Generate(folder / name, standin::Contents::Sample,
                    "create temporary table SIZE as select " + accounts + " as ACCOUNTS, " + entries + " as ENTRIES, " + company +
                        " as COMPANY;\n",
                    SOURCE_ROOT "/bench/growth.sql");
}

std::string CopyToServer(const fs::path& books, const std::string& server) {
    std::string name = books.stem().string();
    // Makes the file's stem usable as an unquoted database name: sample-1000-20000 becomes
    // sample_1000_20000. The unsigned parameter matters, as isalnum is undefined for negative
    // values.
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c); }, '_');
    std::printf("Copying %s to the server...\n", books.c_str());
    const auto began = std::chrono::steady_clock::now();
    {
        const Server maintenance = Connect(server);
        Run(maintenance.get(), "set client_min_messages = warning");
        // Dropping and creating go as separate commands, because PostgreSQL refuses both inside a
        // transaction and runs several statements sent in one string as one.
        Run(maintenance.get(), "drop database if exists " + name);
        Run(maintenance.get(), "create database " + name);
    }
    const std::string copy = WithDatabase(server, name);
    standin::CreateDatabase(copy, kScripts, standin::Contents::Schema);

    const Server target = Connect(copy);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(books.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    // SQLite usually hands out a handle even when opening fails, so it is owned before the status
    // is checked and the message can still be read from it.
    const std::unique_ptr<sqlite3, Release> source{opened};
    if (status != SQLITE_OK) throw EErro{sqlite3_errmsg(opened)};
    // One transaction spans all tables. If a table fails, the exception closes the connection and
    // the server rolls everything back.
    Run(target.get(), "begin");
    // Skips SQLite's internal tables. Declared after `source`, the statement is finalized before
    // the connection closes, which sqlite3_close requires.
    const Rows tables = Prepare(source.get(), "select name from sqlite_master where type = 'table' and name not like 'sqlite%'");
    while (sqlite3_step(tables.get()) == SQLITE_ROW)
        CopyTable(source.get(), reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0)), target.get());
    Run(target.get(), "commit");
    // Has to follow the commit, as vacuum cannot run inside a transaction.
    Run(target.get(), "vacuum analyze");
    std::printf("Copied in %.0f seconds.\n", SecondsSince(began));
    return copy;
}

}  // namespace bench
