/*
 * Finds and erases identifiers by exact, case-sensitive comparison; removing one that is not
 * listed changes nothing.
 */
#include "game/FavoritesStore.h"

#include <algorithm>

bool FavoritesStore::Contains(const std::string& identifier) const
{
    return std::find(favourites.begin(), favourites.end(), identifier) != favourites.end();
}

void FavoritesStore::Remove(const std::string& identifier)
{
    favourites.erase(std::remove(favourites.begin(), favourites.end(), identifier), favourites.end());
}
