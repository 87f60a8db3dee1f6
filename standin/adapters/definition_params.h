// The parameters of a definition file.
#pragma once

#include <vector>

#include "standin/adapters/definition_source.h"
#include "standin/engine/definition.h"

namespace standin {

/// Those of `use` and then those of [params], in the order in which the form takes them.
std::vector<ParamDefinition> ReadParams(const DefinitionSource& source);

/// Adds a hidden, empty parameter for each "[name]" that a band shows and that is not declared.
void DeclareShownParams(Definition& definition);

}  // namespace standin
