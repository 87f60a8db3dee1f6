// The SQLite adapter.
#pragma once

#include "standin/adapters/connection.h"

namespace standin {

/// With Access::Write a missing file is created.
std::unique_ptr<Connection> ConnectSqlite(const std::string& file, Access access);

/// A writable copy of the file in memory.
std::unique_ptr<Database> CopySqliteToMemory(const std::string& file);

}  // namespace standin
