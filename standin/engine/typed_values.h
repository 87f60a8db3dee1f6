// The parameter values of a request, checked against the definition.
#pragma once

#include <string>
#include <vector>

#include "standin/engine/run.h"

namespace standin {

struct TypedValue {
    const ParamDefinition* param = nullptr;
    /// As its control would hold it: "01/02/2024" for "1/2/2024".
    std::string text;
};

/// The value as its control would hold it; none when it is not of the parameter's kind.
std::optional<std::string> Normalised(const ParamDefinition& param, const std::string& value);

/// In the definition's order. Raises UsageError for a parameter that is unknown, hidden or given twice, and for a value that is
/// not of its kind.
std::vector<TypedValue> CheckValues(const Definition& definition, const ParamValues& values);

}  // namespace standin
