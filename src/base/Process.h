#pragma once

#include <optional>
#include <string>

// The absolute path of the running executable; none when it cannot be found.
std::optional<std::string> ExecutablePath();

// Replaces the process with a fresh start of its own executable; ends it with status -1 when that cannot be done.
[[noreturn]] void RestartProgram();

// Has the desktop open a web address or a folder with its default application. Returns as soon as the opener has
// started, however long it runs (without a desktop it may run the browser itself). Reports nothing.
void OpenInBrowser(const std::string& target);

// Starts a program found on the search path with the one argument, passed as it stands, and does not wait for it; the
// program is not a child of the caller, so nothing needs reaping. False when it could not be started.
bool StartProgram(const std::string& program, const std::string& argument);

// Starts a program found on the search path with the one argument, passed as it stands (no shell sees it), and waits
// for it. Its exit status, or -1 when it could not be started or did not exit normally.
int RunProgram(const std::string& program, const std::string& argument);
