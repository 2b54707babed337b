#include "game/Achievement.h"
#include "elements/ElementIds.h"
#include "particles/DiscoveryListener.h"
#include "particles/Simulation.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace ElementId;

namespace {

// Checks the achievements on each discovery and keeps the unlock messages, as the game does.
class AchievementWatch : public DiscoveryListener
{
public:
    AchievementRecord record;
    std::vector<std::string> posted;

    void ElementDiscovered(int, const std::string&) override
    {
        for (unsigned n = 0; n < AchievementCount; n++) {
            if (record.Check(n, *sim))
                posted.push_back(UnlockMessage(n));
        }
    }

    Simulation* sim = nullptr;
};

void ForgetAll(Simulation& sim)
{
    std::fill(std::begin(sim.elementsAcquired), std::end(sim.elementsAcquired), false);
}

// Discovers the element as the game does: one particle of an element found at once.
void Discover(Simulation& sim, int id)
{
    sim.elementTally[id] = 100;
    sim.NoteElementCreated(id);
}

} // namespace

TEST(Achievements, TableHoldsSeventeenGroups)
{
    const auto& table = AchievementTable();
    EXPECT_EQ(table[3].title, "Kaboom!");
    EXPECT_EQ(table[2].elementIds.size(), 21u);
    EXPECT_EQ(table[9].elementIds.size(), 166u);
    EXPECT_EQ(table[9].elementIds.front(), NONE);
    EXPECT_EQ(std::count(table[9].elementIds.begin(), table[9].elementIds.end(), 147), 0);
    EXPECT_EQ(UnlockMessage(16), "Achievement unlocked: Robinson Crusoe");
    for (const Achievement& achievement : table)
        EXPECT_FALSE(achievement.elementIds.empty());
}

// Every achievement can be earned by discovering its group, NONE included in the one for all elements.
TEST(Achievements, EachGroupGrantsItsAchievementOnce)
{
    for (unsigned n = 0; n < AchievementCount; n++) {
        Scene scene;
        ForgetAll(scene.sim);
        AchievementRecord record;
        for (const int id : AchievementTable()[n].elementIds)
            if (id != NONE)
                scene.sim.elementsAcquired[id] = true;
        EXPECT_TRUE(AchievementTable()[n].IsCompleted(scene.sim)) << n;
        EXPECT_TRUE(record.Check(n, scene.sim)) << n;
        EXPECT_FALSE(record.Check(n, scene.sim)) << n;
        EXPECT_EQ(record.EarnedList(), std::vector<unsigned>{n});
    }
}

TEST(Achievements, DiscoveryPostsEachCompletedAchievementOnceInNumberOrder)
{
    Scene scene;
    ForgetAll(scene.sim);
    AchievementWatch watch;
    watch.sim = &scene.sim;
    scene.sim.discoveryListener = &watch;
    for (const int id : AchievementTable()[10].elementIds)
        if (id != DMND)
            Discover(scene.sim, id);
    Discover(scene.sim, GOLD);
    watch.posted.clear();

    // DMND completes both "Gettin' rich" and the special elements.
    Discover(scene.sim, DMND);
    EXPECT_EQ(watch.posted, (std::vector<std::string>{"Achievement unlocked: Gettin' rich",
                                                      "Achievement unlocked: Special achievement!"}));
    // More of a known element runs no check, and a later discovery grants nothing twice.
    Discover(scene.sim, DMND);
    Discover(scene.sim, DUST);
    EXPECT_EQ(watch.posted.size(), 2u);
}

TEST(Achievements, CompletedGroupWaitsForTheNextDiscovery)
{
    Scene scene;
    ForgetAll(scene.sim);
    AchievementWatch watch{};
    watch.record = AchievementRecord({13, 99});
    watch.sim = &scene.sim;
    scene.sim.discoveryListener = &watch;
    scene.sim.elementsAcquired[TESC] = true; // edited in the preferences: no discovery
    scene.sim.elementsAcquired[AMTR] = true;
    EXPECT_TRUE(watch.posted.empty());

    // An earlier run earned 13 already; 14 is granted at the next discovery of anything.
    Discover(scene.sim, EXOT);
    EXPECT_EQ(watch.posted, (std::vector<std::string>{"Achievement unlocked: Enavlek!",
                                                      "Achievement unlocked: Crafting mechanisms!"}));
    EXPECT_EQ(watch.record.EarnedList(), (std::vector<unsigned>{13, 99, 5, 14}));
}

TEST(Achievements, NothingIsDiscoveredFromAServerSave)
{
    Scene scene;
    ForgetAll(scene.sim);
    AchievementWatch watch;
    watch.sim = &scene.sim;
    scene.sim.discoveryListener = &watch;
    scene.sim.loadedFromSave = true;
    scene.Place(LIFE, 100, 100, 0);
    EXPECT_TRUE(watch.posted.empty());
    scene.sim.loadedFromSave = false;
    scene.Place(LIFE, 101, 100, 0);
    EXPECT_EQ(watch.posted, std::vector<std::string>{"Achievement unlocked: Game of life!"});
}

// The game is finished once every element but NONE is found: NONE itself is never made.
TEST(Achievements, AllElementsCanBeCompleted)
{
    Scene scene;
    ForgetAll(scene.sim);
    AchievementWatch watch;
    watch.sim = &scene.sim;
    scene.sim.discoveryListener = &watch;
    for (const int id : AchievementTable()[9].elementIds)
        if (id != NONE && id != DUST)
            scene.sim.elementsAcquired[id] = true;
    Discover(scene.sim, DUST);
    EXPECT_FALSE(scene.sim.elementsAcquired[NONE]);
    EXPECT_TRUE(std::find(watch.posted.begin(), watch.posted.end(), "Achievement unlocked: Congratulations!") !=
                watch.posted.end());
}
