/*
 * Opens accounting databases for reading and creates new ones, on SQLite or PostgreSQL according
 * to the form of the location. Both paths go through Connect. OpenDatabase then checks for the
 * essential tables if it opened for reading, while CreateDatabase calls Fill, which runs the
 * schema, the engine's own script and perhaps the samples in one transaction. NewFile guards the
 * file on disk until Fill has returned.
 */
#include "standin/adapters/databases.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "host/text.h"
#include "standin/adapters/name_order.h"
#include "standin/adapters/postgres.h"
#include "standin/adapters/sqlite.h"
#include "standin/core/conversions.h"
#include "standin/core/words.h"
#include "standin/engine/run.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

/// A database without one of these is some other program's.
constexpr const char* kEssentialTables[] = {"EMPRESA", "ESTAB", "CFGPLANOESPEC", "PLANOESPEC", "LCTOCTB"};

bool IsServer(const std::string& location) { return location.starts_with("postgresql://") || location.starts_with("postgres://"); }

/// Whatever the engine, the datasets filled from it order names as the reader does.
std::unique_ptr<Connection> Connect(const std::string& location, Access access) {
    // Set before a connection exists, so that no dataset is filled from it under another order.
    UsePortugueseOrder();
    return IsServer(location) ? ConnectPostgres(location, access) : ConnectSqlite(location, access);
}

std::set<std::string> TablesOf(Connection& database) {
    struct : RowSink {
        void Columns(TFieldDefs) override {}
        // PostgreSQL folds unquoted names to lower case; in capitals they match kEssentialTables
        // whatever the engine.
        void Row(std::span<const TValor> values) override { names.insert(AnsiUpperCase(values.front().AsString())); }
        std::set<std::string> names;
    } tables;
    database.Query(database.TablesQuery(), {}, tables);
    return tables.names;
}

std::string ReadScript(const fs::path& file) {
    std::ifstream in{file, std::ios::binary};
    if (!in) throw DatabaseError{Say("The script {1} cannot be read.", {file.string()})};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> SampleScripts(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // A folder that cannot be opened gives an empty range, not an exception, and so ends in the
    // error below.
    for (const auto& entry : fs::directory_iterator{folder, error})
        if (entry.path().extension() == ".sql") files.push_back(entry.path());
    if (files.empty()) throw DatabaseError{Say("There are no sample scripts in {1}.", {folder.string()})};
    // Directory order is unspecified; sorting makes the scripts run in the order of their names.
    std::ranges::sort(files);
    return files;
}

/// Replaces whole words. Names are in capitals, so only a type can match, and it follows its column.
std::string WithTypes(std::string_view schema, const std::map<std::string, std::string>& types) {
    std::string result, column;
    for (auto at = schema.begin(); at != schema.end();) {
        const auto end = IsNameCharacter(*at) ? std::find_if_not(at, schema.end(), IsNameCharacter) : at + 1;
        const std::string word{at, end};
        const auto type = types.find(word);
        result += type == types.end() ? word : StringReplace(type->second, "@", column);
        // With INTEGER mapped to "BIGINT CHECK (@ > 0)", the text "CODE INTEGER" becomes "CODE
        // BIGINT CHECK (CODE > 0)": CODE is remembered, the space leaves it alone, and the type
        // puts it in place of the "@". Anything else in between, even a line break, would take its
        // place.
        if (word != " ") column = word;
        at = end;
    }
    return result;
}

void RunScript(Connection& database, const fs::path& file, const std::string& script) {
    try {
        database.Run(script);
    } catch (const DatabaseError& error) {
        throw DatabaseError{file.filename().string() + ": " + error.what()};
    }
}

/// What one engine alone is given after the schema: SQLite holds an index row of any length, where PostgreSQL refuses one of more
/// than a few kilobytes, which a long narrative would make.
fs::path OwnSchema(const std::string& location) { return IsServer(location) ? fs::path{} : fs::path{"sqlite.sql"}; }

void Fill(Connection& database, const fs::path& scripts, const fs::path& ownSchema, Contents contents) {
    // Run is used throughout, since Execute would begin and commit a transaction for each script.
    // Nothing here rolls back: an exception leaves the transaction open, and closing the
    // connection discards it.
    database.Run("begin");
    if (!TablesOf(database).empty()) throw DatabaseError{Say("The database {1} already has tables.", {database.Name()})};
    const fs::path schema = scripts / "schema.sql";
    RunScript(database, schema, WithTypes(ReadScript(schema), database.Types()));
    if (!ownSchema.empty()) RunScript(database, scripts / ownSchema, ReadScript(scripts / ownSchema));
    if (contents == Contents::Sample)
        for (const auto& file : SampleScripts(scripts / "sample")) RunScript(database, file, ReadScript(file));
    database.Run("commit");
}

/// Removes the file that a failed creation would leave, unless it was there before.
class NewFile {
public:
    explicit NewFile(const std::string& location) {
        std::error_code error;
        // A dangling link is not followed, so it counts as present and is kept. If the status
        // cannot be read, file_ stays empty and nothing is removed later.
        if (!IsServer(location) && fs::symlink_status(location, error).type() == fs::file_type::not_found) file_ = location;
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        std::error_code ignored;
        if (!file_.empty()) fs::remove(file_, ignored);
    }

    void Keep() { file_.clear(); }

private:
    fs::path file_;
};

}  // namespace

void CheckLocation(const std::string& location) {
    try {
        if (IsServer(location)) CheckPostgresUri(location);
    } catch (const DatabaseError& error) {
        throw UsageError{error.what()};
    }
}

std::unique_ptr<Database> OpenDatabase(const std::string& location, Access access) {
    auto database = Connect(location, access);
    // A database opened for writing may still be empty, so only reading demands the tables.
    if (access == Access::Read) {
        const auto tables = TablesOf(*database);
        for (const std::string table : kEssentialTables)
            if (!tables.contains(table))
                throw DatabaseError{
                    Say("The database {1} is not an accounting database: it has no table {2}.", {database->Name(), table})};
    }
    return database;
}

std::unique_ptr<Database> CreateDatabase(const std::string& location, const fs::path& scripts, Contents contents) {
    // Declared before the connection so that it is destroyed after it: on failure the database is
    // closed first, and then its file is removed.
    NewFile file{location};
    auto database = Connect(location, Access::Write);
    Fill(*database, scripts, OwnSchema(location), contents);
    file.Keep();
    return database;
}

}  // namespace standin
