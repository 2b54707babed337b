/*
 * Builds the program from its arguments, runs it and shuts it down.
 */
#include "shell/CommandLine.h"
#include "shell/Program.h"

int main(int argc, char** argv)
{
    Program program(ParseCommandLine(argc, argv));
    program.Run();
    program.ShutDown();
    return 0;
}
