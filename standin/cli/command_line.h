// From the arguments of the relatorio command to its exit status.
#pragma once

#include "standin/cli/commands.h"

namespace standin {

/// Raises nothing: a failure is one sentence on standard error.
ExitStatus RunCommandLine(int argc, const char* const* argv);

}  // namespace standin
