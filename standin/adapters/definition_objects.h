// The objects and columns of a definition file, placed across the page.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "standin/adapters/definition_source.h"
#include "standin/engine/definition.h"

namespace standin {

struct LayoutObject : ObjectDefinition {
    /// A vertical line without a height of its own: it ends where its band does.
    bool reachesBottom = false;
};

struct LayoutColumn {
    LayoutObject cell;
    std::optional<LayoutObject> sign;
    /// A label for each line of the caption, not yet placed vertically.
    std::vector<LayoutObject> caption;
};

/// The room that one band gives its objects, and the font they have unless they say otherwise.
struct ObjectReader {
    const DefinitionSource& source;
    int pageWidth = 0;
    TFont font;
    const TomlNode* boldWhen = nullptr;

    LayoutObject Object(const TomlNode& node) const;
    std::vector<LayoutColumn> Columns(const TomlNode& set) const;
};

/// Raises for an unknown key in a list of objects or of columns.
void CheckObjectKeys(const TomlNode& objects);
void CheckColumnKeys(const TomlNode& columns);

}  // namespace standin
