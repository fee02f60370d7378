#pragma once

namespace ostrivo {
// Starts the main program and runs it until its main window closes.
int runMainProgram(int argc, char **argv);
}
