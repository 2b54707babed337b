#pragma once

#include <map>
#include <string>

// The words the program takes, by name; every name is present after parsing, with its default when no word set it.
using CommandLine = std::map<std::string, std::string>;

CommandLine ParseCommandLine(int argc, const char* const* argv);

// The save id of a link "kvsave:ID" or "kvsave:ID#anything". A malformed link throws std::runtime_error with the
// text the user is shown.
int SaveIdFromLink(const std::string& link);
