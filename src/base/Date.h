#pragma once

#include <ctime>
#include <string>

// The local time of a Unix time by a strftime format; at most 127 characters of it.
std::string FormatLocalTime(std::time_t time, const std::string& format);

// A date for lists, by how far it lies from now: month and year for another year, the clock time for today, day
// and month name otherwise. The second form takes now from the caller.
std::string FormatCompactDate(std::time_t time);
std::string FormatCompactDate(std::time_t time, std::time_t now);
