#pragma once

#include <string>

// A user's public profile.
struct UserInfo
{
    int ID = 0;
    int Age = 0;
    std::string Username;
    std::string Biography;
    std::string Location;
    std::string Website;
    int SavesCount = 0;
    float SavesAverageScore = 0; // the server's value, read as a whole number
    int SavesHighestScore = 0;
    int ForumTopics = 0;
    int ForumReplies = 0;
    int ForumReputation = 0;
};
