#pragma once

#include <cstddef>

// Writes back and drops from every processor's caches the cache lines that hold the `bytes` bytes at `start`. A
// thread that has only read memory which another thread writes next calls this, so that those stores do not first
// have to take the lines back from its cache. It changes no value, only where the lines lie.
void DropFromCaches(const void* start, std::size_t bytes);
