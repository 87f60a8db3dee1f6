// Databases for tests on the PostgreSQL server that tests/postgres/with-server.sh starts.
#pragma once

#include <string>

#include "standin/core/database.h"

namespace support {

/// Without one, the tests that need it are skipped. Their names say "postgres", so that `make test` can leave them out.
bool HasServer();

/// The location of a new database without tables.
std::string NewServerDatabase();

/// The sample companies, read-only.
standin::Database& ServerSample();

/// The sample companies changed by the script, in a schema of that name that the test processes share, read-only.
std::unique_ptr<standin::Database> ServerSampleWith(const std::string& name, const std::string& script);

}  // namespace support
