// The report variables that RepVar calls. A variable lives in a file of its own, which holds its registration as a constant:
//
//     const VariableRegistration kTermText{"gemVTextoTermo", TermText};
#pragma once

#include <string>
#include <string_view>

#include "host/text.h"

namespace standin {

class Report;

using Variable = std::string (*)(Report& report, const TnStringArray& arguments);

class VariableRegistration {
public:
    VariableRegistration(std::string_view name, Variable variable);
};

/// Names ignore case. Raises for an unknown one.
Variable FindVariable(std::string_view name);

}  // namespace standin
