// Ostrivo: the main program.
#include "main/shell/Application.h"

// Returns the exit code of an information request when the arguments make one; otherwise runs the
// main program.
int main(int argc, char **argv)
{
    if (const auto answered = ostrivo::answerInformationRequest(
            ostrivo::mainProgramIdentity(), ostrivo::commandArguments(argc, argv)))
        return *answered;
    return ostrivo::runMainProgram(argc, argv);
}
