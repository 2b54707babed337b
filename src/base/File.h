#pragma once

#include <optional>
#include <string>
#include <vector>

// The whole file, or none when it cannot be opened or not every byte could be read.
std::optional<std::vector<char>> ReadFileToBuffer(const std::string& path);
