// Ostrivo: the main program.
#include "main/shell/Application.h"

int main(int argc, char **argv)
{
    return ostrivo::runMainProgram(argc, argv);
}
