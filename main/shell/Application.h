#pragma once

#include "shared/ui/ProgramIdentity.h"

namespace ostrivo {
// The main program's name, desktop entry and --help text.
const ProgramIdentity &mainProgramIdentity();

// Starts the main program and runs it until its main window closes.
int runMainProgram(int argc, char **argv);
}
