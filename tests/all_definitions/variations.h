// Sets of parameter values to try a definition with.
#pragma once

#include <vector>

#include "standin/engine/run.h"

namespace all_definitions {

/// A few sets in which every value of each flag and choice meets every value of each other. They are always the same, and hold
/// only what differs from the defaults.
std::vector<standin::ParamValues> Pairwise(const standin::Definition& definition);

/// The codes and selections that change what a report asks of the database take part too, each with its default and with a value
/// that suits the sample companies.
std::vector<standin::ParamValues> PairwiseWithCodes(const standin::Definition& definition);

/// For each text and selection, values that break a statement they are pasted into.
std::vector<standin::ParamValues> Hostile(const standin::Definition& definition);

}  // namespace all_definitions
