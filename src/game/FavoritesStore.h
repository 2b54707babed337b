#pragma once

#include "base/Singleton.h"

#include <string>
#include <vector>

// The identifiers of the player's favourite tools, in the order they were marked. An identifier may be listed more
// than once, and may name a tool that does not exist yet (an element still to be discovered).
class FavoritesStore : public Singleton<FavoritesStore>
{
    friend class Singleton<FavoritesStore>;

public:
    std::vector<std::string> List() const { return favourites; }
    void SetList(std::vector<std::string> list) { favourites = std::move(list); }
    bool Contains(const std::string& identifier) const;
    void Add(const std::string& identifier) { favourites.push_back(identifier); }
    // Removes every entry equal to the identifier.
    void Remove(const std::string& identifier);

private:
    FavoritesStore() = default;
    std::vector<std::string> favourites;
};
