#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

class Simulation;

// An achievement is earned when the last element of its group has been discovered.
struct Achievement
{
    std::string title;
    std::string text; // shown when the player opens the achievement's notification
    std::vector<int> elementIds;

    // Every element of the group is discovered. NONE is never made, so it counts as discovered: without that the
    // achievement for finding everything could not be earned.
    bool IsCompleted(const Simulation& sim) const;
};

constexpr unsigned AchievementCount = 17;

// The achievements by number; the number is what the game records and stores.
const std::array<Achievement, AchievementCount>& AchievementTable();

// "Achievement unlocked: " and the title of achievement n.
std::string UnlockMessage(unsigned n);

// The numbers of the achievements earned so far, in the order they were earned. Numbers taken from the
// preferences are kept as they are, even ones that name no achievement.
class AchievementRecord
{
public:
    explicit AchievementRecord(std::vector<unsigned> earned = {}) : earnedAchievements(std::move(earned)) {}

    // Grants achievement n when its group is discovered and it is not earned yet; true when granted now.
    bool Check(unsigned n, const Simulation& sim);

    bool Earned(unsigned n) const;
    const std::vector<unsigned>& EarnedList() const { return earnedAchievements; }

private:
    std::vector<unsigned> earnedAchievements;
};
