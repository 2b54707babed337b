#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The whole file, or none when it cannot be opened or not every byte could be read.
std::optional<std::vector<char>> ReadFileToBuffer(const std::string& path);

// Replaces the file at path with the bytes: they go to a new file beside it, which is written, synced and closed and
// only then renamed over the old one. On any failure the new file is removed, the old one stays as it was, and the
// result is false. The file gets the given permissions from its creation on. New files that writers killed before their
// rename left in the same folder are removed first.
bool ReplaceFile(const std::string& path, std::string_view bytes, unsigned permissions = 0644);
