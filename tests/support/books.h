// Databases for tests.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "standin/core/database.h"

namespace support {

/// The `database/` folder.
std::filesystem::path Scripts();

/// An in-memory SQLite database with the whole schema, filled by the script.
std::unique_ptr<standin::Database> Books(const std::string& script = {});

/// The sample companies, shared by the tests of one process: do not write to it.
standin::Database& Sample();

/// A copy of the sample companies of one's own, changed by the script.
std::unique_ptr<standin::Database> SampleWith(const std::string& script);

}  // namespace support
