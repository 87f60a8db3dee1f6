// Books longer than the sample, for the tests of what pages do where they end.
#pragma once

#include "standin/core/database.h"

namespace all_definitions {

/// The sample's entries three times over, in every company, so that days and accounts run over many pages. Shared by the tests of
/// one process: do not write to it.
standin::Database& EntriesThreefold();
/// The same, where many narratives and every description are longer than their column, so that lines wrap where no fit counts.
standin::Database& LongNarratives();

}  // namespace all_definitions
