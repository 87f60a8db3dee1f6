// Opening and creating databases. A location is an SQLite file (":memory:" too) or a postgresql:// URI.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "host/errors.h"
#include "standin/core/database.h"

namespace standin {

/// The database could not be opened, or did not carry out a statement.
class DatabaseError : public EErro {
public:
    using EErro::EErro;
};

/// A stored value is not what its column holds: the data is at fault, not the database.
class StoredValueError : public EErro {
public:
    using EErro::EErro;
};

enum class Access {
    Read,   ///< read-only, in one snapshot for as long as it is open; a missing, foreign or damaged database raises
    Write,  ///< for filling one
};

/// Raises UsageError for a server's URI that cannot be read, before anything is opened.
void CheckLocation(const std::string& location);

std::unique_ptr<Database> OpenDatabase(const std::string& location, Access access = Access::Read);

enum class Contents { Schema, Sample };

/// Creates the schema, and perhaps the sample companies, from the scripts in `scripts` (the `database/` folder). It refuses a
/// database that has tables, and leaves nothing behind when it fails.
std::unique_ptr<Database> CreateDatabase(const std::string& location, const std::filesystem::path& scripts, Contents contents);

}  // namespace standin
