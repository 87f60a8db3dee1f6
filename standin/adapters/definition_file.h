// Reads report definitions in the format of docs/definitions.md.
#pragma once

#include <filesystem>

#include "standin/engine/definition.h"

namespace standin {

/// `file` is relative to `folder`, the `definitions/` folder. A fault raises EErro with file and line.
Definition ReadDefinition(const std::filesystem::path& folder, const std::filesystem::path& file);

}  // namespace standin
