#pragma once

// Told when the simulation discovers an element, after it is marked acquired and visible: the game rebuilds its
// menus, logs the find and checks the achievements.
class DiscoveryListener
{
public:
    virtual ~DiscoveryListener() = default;
    virtual void ElementDiscovered(int type) = 0;
};
