// The report variables that RepVar calls. The file that defines one holds its registration as a constant:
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
