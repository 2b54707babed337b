#pragma once

#include <string>

class SdlFrontEnd;

// The last line of defence: a screen that says what went wrong and where to report it, shown over the last frame
// until the user closes the window; the program then exits with status -1.
[[noreturn]] void ShowFatalErrorScreen(const std::string& message);
void HandleFatalSignal(int signal);
// Installs HandleFatalSignal for the faults that end the program; the screen draws through the front end.
void InstallFatalSignalHandlers(SdlFrontEnd& frontEnd);
// The text of the details line for a fault signal.
const char* FatalSignalText(int signal);
