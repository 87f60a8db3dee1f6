// The bands of a definition file.
#pragma once

#include <map>

#include "standin/adapters/definition_source.h"
#include "standin/engine/definition.h"

namespace standin {

/// By number, with their templates and column sets resolved for a page of that width.
std::map<int, BandDefinition> ReadBands(const DefinitionSource& source, int pageWidth);

}  // namespace standin
