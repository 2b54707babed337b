#include "base/Date.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t MaxFormattedLength = 127;

std::tm LocalTime(std::time_t time)
{
    std::tm local{};
    if (!localtime_r(&time, &local))
        local = std::tm{};
    return local;
}

std::string Format(const std::tm& local, const char* format)
{
    // strftime gives 0 both for an empty result and for one that does not fit, so grow the room a few times
    // before taking the result as empty.
    std::vector<char> room(256);
    for (int attempt = 0; attempt < 4; ++attempt, room.resize(room.size() * 4)) {
        const std::size_t length = std::strftime(room.data(), room.size(), format, &local);
        if (length > 0)
            return std::string(room.data(), std::min(length, MaxFormattedLength));
    }
    return {};
}

} // namespace

std::string FormatLocalTime(std::time_t time, const std::string& format)
{
    return Format(LocalTime(time), format.c_str());
}

std::string FormatCompactDate(std::time_t time)
{
    return FormatCompactDate(time, std::time(nullptr));
}

std::string FormatCompactDate(std::time_t time, std::time_t now)
{
    const std::tm current = LocalTime(now);
    const std::tm local = LocalTime(time);
    if (local.tm_year != current.tm_year)
        return Format(local, "%b %Y");
    if (local.tm_mon == current.tm_mon && local.tm_mday == current.tm_mday)
        return Format(local, "%H:%M:%S");
    return Format(local, "%d %B");
}
