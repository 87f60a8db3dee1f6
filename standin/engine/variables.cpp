#include "standin/engine/variables.h"

#include <utility>
#include <vector>

#include "host/errors.h"

namespace standin {
namespace {

auto& Variables() {
    static std::vector<std::pair<std::string, Variable>> variables;
    return variables;
}

}  // namespace

VariableRegistration::VariableRegistration(std::string_view name, Variable variable) { Variables().emplace_back(name, variable); }

Variable FindVariable(std::string_view name) {
    for (const auto& [known, variable] : Variables())
        if (SameText(known, name)) return variable;
    throw EErro{"There is no report variable " + std::string{name} + "."};
}

}  // namespace standin
