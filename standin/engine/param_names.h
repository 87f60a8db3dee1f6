// The names of parameters, as captions and queries write them.
#pragma once

#include <algorithm>
#include <string_view>

#include "host/text.h"
#include "standin/core/conversions.h"
#include "standin/engine/definition.h"

namespace standin {

/// The name with which the text starts; empty when it starts with none.
constexpr std::string_view LeadingName(std::string_view text) {
    return {text.begin(), std::ranges::find_if_not(text, IsNameCharacter)};
}

/// Null when the definition does not declare it.
inline const ParamDefinition* FindParam(const Definition& definition, std::string_view name) {
    const auto found = std::ranges::find_if(definition.params, [&](const auto& param) { return SameText(param.name, name); });
    return found == definition.params.end() ? nullptr : &*found;
}

}  // namespace standin
