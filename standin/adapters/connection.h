// What the database adapters have in common.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "standin/adapters/databases.h"

namespace standin {

/// A database of one engine, with what it takes to recognise it and to create its tables. Closing it rolls back what is
/// uncommitted.
class Connection : public Database {
public:
    void Execute(const std::string& script) final;

    /// Runs a script within whatever transaction is open.
    virtual void Run(const std::string& script) = 0;
    /// How a message calls it; never with a password.
    virtual std::string Name() const = 0;
    /// A statement that selects the names of its tables and views.
    virtual std::string TablesQuery() const = 0;
    /// The engine's types in place of the schema's. An "@" in one stands for the column's name.
    virtual std::map<std::string, std::string> Types() const = 0;
};

/// How long a statement waits for a lock that another program holds before it gives up.
inline constexpr int kLockWaitSeconds = 10;

/// The value as it is sent for a placeholder: a whole real as an integer, since account codes come as reals, and empty text as
/// null. Text goes in UTF-8 to both engines: a byte that is not UTF-8 is read as Latin-1, as the pages read it.
TValor Bindable(const TValor& value);

/// What both engines say when a lock held elsewhere outlasts kLockWaitSeconds.
std::string LockedMessage(const std::string& database);

/// A stored date or timestamp as a value of the column's type. Empty text is null, and any other that is no date raises.
TValor ReadMoment(std::string_view text, TFieldType type, const std::string& column);

}  // namespace standin
