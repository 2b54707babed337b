#pragma once

#include <string>

enum class ElevationLevel
{
    Admin = 0,
    Mod = 1,
    None = 2,
};

// The logged-in user. UserID 0 means that nobody is logged in.
struct User
{
    int UserID = 0;
    std::string Username;   // as typed at login
    std::string SessionID;  // sent in the header "X-Auth-Session-Key"
    std::string SessionKey; // sent as the query parameter "Key" of the calls that change something
    ElevationLevel Elevation = ElevationLevel::None;
};
