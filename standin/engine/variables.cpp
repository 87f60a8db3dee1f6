/*
 * Keeps the table from names to report variables, filled by VariableRegistration constants and
 * read by FindVariable.
 */
#include "standin/engine/variables.h"

#include "standin/core/defect.h"
#include "standin/core/names.h"
#include "standin/core/words.h"

namespace standin {
namespace {

// Built on first use, so registrations in other files can run in any order during start-up.
auto& Variables() {
    static NameMap<Variable> variables;
    return variables;
}

}  // namespace

VariableRegistration::VariableRegistration(std::string_view name, Variable variable) { Variables().emplace(name, variable); }

Variable FindVariable(std::string_view name) {
    if (const auto found = Variables().find(name); found != Variables().end()) return found->second;
    throw Defect{Say("There is no report variable {1}.", {name})};
}

}  // namespace standin
