/*
 * Checks date texts against moments built in local time, so the expected strings do not depend on
 * the time zone the tests run in.
 */
#include "base/Date.h"

#include <gtest/gtest.h>

namespace {

std::time_t LocalMoment(int year, int month, int day, int hour, int minute, int second)
{
    std::tm moment{};
    // std::tm counts years from 1900 and months from 0: June 2024 is 124 and 5.
    moment.tm_year = year - 1900;
    moment.tm_mon = month - 1;
    moment.tm_mday = day;
    moment.tm_hour = hour;
    moment.tm_min = minute;
    moment.tm_sec = second;
    // -1 lets mktime work out whether daylight saving holds; the 0 left by the braces would claim
    // it does not and could shift a summer time by an hour.
    moment.tm_isdst = -1;
    return std::mktime(&moment);
}

} // namespace

TEST(Date, CompactDateShowsWhatMattersFromNow)
{
    const std::time_t now = LocalMoment(2024, 6, 15, 18, 0, 0);
    const struct
    {
        std::time_t time;
        std::string shown;
    } cases[] = {
        {LocalMoment(2024, 6, 15, 9, 5, 7), "09:05:07"},  {LocalMoment(2024, 6, 14, 23, 59, 59), "14 June"},
        {LocalMoment(2024, 3, 15, 12, 0, 0), "15 March"}, // same day of another month
        {LocalMoment(2023, 6, 15, 12, 0, 0), "Jun 2023"}, {LocalMoment(2025, 1, 2, 12, 0, 0), "Jan 2025"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatCompactDate(c.time, now), c.shown);
}

TEST(Date, LocalTimeIsCutAt127Characters)
{
    const std::time_t time = LocalMoment(2024, 6, 15, 9, 5, 7);
    EXPECT_EQ(FormatLocalTime(time, "%Y-%m-%d %H:%M"), "2024-06-15 09:05");
    std::string longFormat;
    // Forty years of four digits make 160 characters, past the limit of 127.
    for (int i = 0; i < 40; ++i)
        longFormat += "%Y";
    EXPECT_EQ(FormatLocalTime(time, longFormat).size(), 127u);
    EXPECT_EQ(FormatLocalTime(time, ""), "");
}
