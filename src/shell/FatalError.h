#pragma once

#include <string>

class SdlFrontEnd;

// The last line of defence: a screen that says what went wrong and where to report it, shown over the last frame
// until the user closes the window; the program then exits with status -1.
[[noreturn]] void ShowFatalErrorScreen(const std::string& message);
void HandleFatalSignal(int signal);
// Installs HandleFatalSignal for the faults that end the program; the screen draws through the front end. Such a
// signal sent by another process is shown by the frame loop (ShowPendingFatalErrorScreen), not by the handler.
void InstallFatalSignalHandlers(SdlFrontEnd& frontEnd);
// The screen of a fault signal that another process has sent, if one has come; the frame loop asks every frame.
void ShowPendingFatalErrorScreen();
// The text of the details line for a fault signal.
const char* FatalSignalText(int signal);
