// The PostgreSQL adapter.
#pragma once

#include "standin/adapters/connection.h"

namespace standin {

/// Raises DatabaseError for a URI that cannot be read, or that libpq would read otherwise than it is written.
void CheckPostgresUri(const std::string& uri);

std::unique_ptr<Connection> ConnectPostgres(const std::string& uri, Access access);

}  // namespace standin
