/*
 * Links the living sessions into a stack through outer_: a new session becomes the current one,
 * and its end brings back the one before, so sessions must end in the reverse order of their
 * making.
 */
#include "standin/core/session.h"

#include <utility>

#include "host/errors.h"
#include "standin/core/words.h"

namespace standin {
namespace {

Session* current = nullptr;

}  // namespace

Session::Session(Database& database, Settings settings)
    : database_{database}, settings_{std::move(settings)}, outer_{std::exchange(current, this)} {}

Session::~Session() { current = outer_; }

Session& Session::Current() {
    if (!current) throw EErro{Say("There is no database connection.")};
    return *current;
}

bool Session::Active() { return current != nullptr; }

// Taking the warnings also empties the set, so a second call gives none.
std::set<std::string> Session::TakeWarnings() { return current ? std::exchange(current->warnings_, {}) : std::set<std::string>{}; }

}  // namespace standin
