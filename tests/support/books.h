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

/// Analytic accounts 101, 102 and on of company 1, each moved by one entry of 1,00 against `counterpart` on `date` ('YYYY-MM-DD'),
/// to push what prints after them down the page: under the title of classification `under`, each at `under` and its code, or
/// with no title (classification '0').
std::string FillerAccounts(int count, const std::string& date, int counterpart, const std::string& under = {});

}  // namespace support
