/*
 * Holds the fixed table of achievements and decides when one is earned. AchievementRecord::Check
 * looks up the group in the table, compares it with the elements the simulation has marked as
 * acquired, and adds the number to the record once. The table is built at the first lookup and
 * shared by later ones.
 */
#include "game/Achievement.h"

#include "elements/ElementIds.h"
#include "particles/Simulation.h"

#include <algorithm>

namespace {

// Ids below this are the elements of the game; the last achievement asks for all of them but these.
constexpr int ElementIdLimit = 180;
// Each of these 14 ids is below the limit, so the group for finding everything holds 180 - 14 =
// 166 ids.
constexpr int LeftOutOfAll[] = {64, 78, 112, 116, 117, 118, 120, 121, 122, 127, 146, 147, 175, 176};

std::vector<int> AllElementIds()
{
    std::vector<int> ids;
    for (int id = 0; id < ElementIdLimit; id++) {
        if (std::find(std::begin(LeftOutOfAll), std::end(LeftOutOfAll), id) == std::end(LeftOutOfAll))
            ids.push_back(id);
    }
    return ids;
}

// The position of an entry is its achievement number, and stored records refer to it, so
// reordering would change what a player has earned. The list must also match AchievementCount: a
// missing entry would leave an empty group at the end, which counts as completed.
std::array<Achievement, AchievementCount> BuildTable()
{
    return {{
        {"First steps!", "Congratulations, you made the first elements!", {76, 26, 25, 1, 44, 6}},
        {"Gettin' rich", "Wow, you are now rich. Joke. But you made DMND and GOLD!", {28, 170}},
        {"Beep-bloop!",
         "You have acquired all the electronic elements! 1010 10110101!",
         {126, 127, 53, 167, 178, 134, 50, 38, 106, 62, 14, 36, 43, 35, 46, 15, 56, 88, 171, 124, 156}},
        {"Kaboom!", "You have gathered all the explosive elements!", {139, 129, 130, 68, 89, 147, 4,  69, 71, 70,
                                                                      98,  7,   140, 87, 42, 8,   11, 41, 48, 65}},
        {"Science!", "You found some of the radioactive elements. Please, be careful!", {107, 108, 95, 32, 19, 18}},
        {"Enavlek!", "EXOT is sure pretty weird", {145}},
        {"Woosh!", "Now you're thinking with portals.", {109, 110}},
        {"Homunculus!", "You got all the Stickmen!", {55, 128, 158}},
        {"WAIT, HOW?!", "You found a way to make all the extra elements! How?!", {116, 94, 123, 77}},
        {"Congratulations!",
         "You have managed to get all the elements available!\nHereby, we note that you are officially considered "
         "to have completed this game.\nGood luck and best wishes! Have fun!",
         AllElementIds()},
        {"Special achievement!",
         "You collected all \"special\" elements. Do you feel special now as well?",
         {9, 22, 28, 40, 39, 151, 150, 55, 128, 158, 85, 93, 109, 110, 143}},
        {"Game of life!", "Our life is just a big cellular automata, right?", {78}},
        {"Delicate work!", "You made BOMB element. What a fine work!", {129}},
        {"Antimatter!", "You just collected antimatter - that's the real science.", {72}},
        {"Crafting mechanisms!",
         "You just crafted a tesla coil. One in the middle and eight around - what can be easier?",
         {88}},
        {"Brewing!", "You just got YEST by brewing. Looks like someone is a quick cook!", {63}},
        {"Robinson Crusoe", "You just made NITR out of household items. Please, don't blow yourself up!", {8}},
    }};
}

} // namespace

bool Achievement::IsCompleted(const Simulation& sim) const
{
    for (const int id : elementIds) {
        if (id == ElementId::NONE)
            continue;
        // An id outside the table counts as not discovered, and the range tests come first so that
        // it never indexes the array.
        if (id < 0 || id >= ElementId::TableSize || !sim.elementsAcquired[id])
            return false;
    }
    return true;
}

const std::array<Achievement, AchievementCount>& AchievementTable()
{
    static const std::array<Achievement, AchievementCount> table = BuildTable();
    return table;
}

std::string UnlockMessage(unsigned n)
{
    // For a number of 17 or more the title is empty and just the prefix is returned.
    return "Achievement unlocked: " + (n < AchievementCount ? AchievementTable()[n].title : std::string());
}

bool AchievementRecord::Earned(unsigned n) const
{
    return std::find(earnedAchievements.begin(), earnedAchievements.end(), n) != earnedAchievements.end();
}

bool AchievementRecord::Check(unsigned n, const Simulation& sim)
{
    // The range test must stay first, because the table is indexed with n right after it. A number
    // already in the record gives false, so an achievement is granted once.
    if (n >= AchievementCount || !AchievementTable()[n].IsCompleted(sim) || Earned(n))
        return false;
    earnedAchievements.push_back(n);
    return true;
}
