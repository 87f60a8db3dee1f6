// The PostgreSQL adapter.
#pragma once

#include "standin/adapters/connection.h"

namespace standin {

std::unique_ptr<Connection> ConnectPostgres(const std::string& uri, Access access);

}  // namespace standin
