// What the database adapters have in common.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "standin/adapters/databases.h"
#include "standin/core/conversions.h"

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
/// The same, without a value for a text that is no date.
std::optional<TValor> MomentOf(std::string_view text, TFieldType type);

/// A stored amount, in absolute value, must lie below this for a figure to hold it to the cent (kExactCents).
inline constexpr double kLargestAmount = static_cast<double>(kExactCents) / 100;

/// A stored value that a report cannot take for what its column holds.
struct StoredFault {
    enum class Kind { Amount, Date };
    Kind kind;
    std::string table;
    std::string column;
    /// The key of the first row that holds it, as "CODIGOEMPRESA 1, CHAVELCTOCTB 7".
    std::string row;
    /// The bytes that are stored there.
    std::string value;
};

/// The one message for a stored value that is not what its column holds, whoever finds it.
[[noreturn]] void RaiseStoredFault(const StoredFault& fault);

/// The bytes as a message shows them: valid UTF-8 as it is, and each other byte, and each control character, as \xNN, so that
/// nothing is cut at a NUL or turns into something else.
std::string ShownBytes(std::string_view bytes);

}  // namespace standin
