#pragma once

#include <string>

// The last step of the updater: the unpacked bytes of a new executable take the running program's place, and the
// program starts again as the new one.

// Installs the bytes over the running executable and starts it with the program name "kelvane-update". Returns 1
// only when that failed; on success the process is replaced and nothing returns.
int InstallUpdate(const char* bytes, int length);
// The same for the executable at the path.
int InstallUpdateAt(const std::string& path, const char* bytes, int length);

// Runs at the first start after an update; there is nothing to finish, so it returns 0.
int CompleteUpdateOnStart();
// Runs after a failed install; the failed attempt leaves nothing to clean up.
void AbandonUpdate();
