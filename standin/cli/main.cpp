// The relatorio command.
#include "standin/cli/command_line.h"

int main(int argc, char** argv) { return static_cast<int>(standin::RunCommandLine(argc, argv)); }
