#pragma once

#include <string>

// Told when the simulation discovers an element, after it is marked acquired and visible: the game rebuilds its
// menus, logs the find and checks the achievements.
class DiscoveryListener
{
public:
    virtual ~DiscoveryListener() = default;
    // logLine is what the game's log shows for the find.
    virtual void ElementDiscovered(int type, const std::string& logLine) = 0;
};
