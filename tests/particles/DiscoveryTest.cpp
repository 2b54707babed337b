/*
 * Places particles of chosen elements and checks when the simulation marks an element as found.
 * DiscoveryScene hooks a RecordingListener into the simulation, so each find arrives as a type and
 * a log line and can be compared with the flags in elementsAcquired. Every test builds its own
 * scene, because finds and counts carry on within one simulation.
 */
#include "elements/ElementIds.h"
#include "particles/DiscoveryListener.h"
#include "particles/Simulation.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ElementId;

class RecordingListener : public DiscoveryListener
{
public:
    std::vector<int> found;
    std::vector<std::string> log;
    void ElementDiscovered(int type, const std::string& logLine) override
    {
        found.push_back(type);
        log.push_back(logLine);
    }
};

struct DiscoveryScene : Scene
{
    // The simulation keeps a pointer to this member, so the scene must stay where it was built.
    RecordingListener listener;
    DiscoveryScene() { sim.discoveryListener = &listener; }
};

// Places n particles of the element in a row, away from each other.
void PlaceRow(Scene& scene, int type, int n, int y = 50)
{
    // A failed ASSERT leaves only this helper; the calling test goes on with a shorter row.
    for (int k = 0; k < n; ++k)
        ASSERT_GE(scene.Place(type, 10 + 3 * k, y), 0);
}

TEST(Discovery, ACommonElementIsFoundWithTheEleventhParticle)
{
    DiscoveryScene scene;
    PlaceRow(scene, SAND, 10);
    EXPECT_FALSE(scene.sim.elementsAcquired[SAND]);
    EXPECT_EQ(scene.sim.elementTable[SAND].MenuVisible, 0);
    EXPECT_TRUE(scene.listener.found.empty());

    // Each further row needs its own y, since the pixels of the first are taken. This grain is
    // number 10 + 1 = 11; the five after it must not report sand again.
    PlaceRow(scene, SAND, 1, 60);
    EXPECT_TRUE(scene.sim.elementsAcquired[SAND]);
    EXPECT_EQ(scene.sim.elementTable[SAND].MenuVisible, 1);
    PlaceRow(scene, SAND, 5, 70);
    EXPECT_EQ(scene.listener.found, std::vector<int>{SAND});
    EXPECT_EQ(scene.listener.log, std::vector<std::string>{"New element found: SAND!"});
}

TEST(Discovery, SomeSectionsAreFoundWithTheFirstParticle)
{
    const struct
    {
        int type;
        bool atOnce;
    } cases[] = {
        {BTRY, true},  {PUMP, true},  {DTEC, true},  {ACEL, true},  {GBMB, true},
        {LIFE, true},  {PRTI, true},  {LOVE, true}, // a section with no menu row
        {METL, false}, {TUNG, false}, {DMND, false}, {SAND, false}, {GUNP, false},
    };
    for (const auto& c : cases) {
        DiscoveryScene scene;
        ASSERT_GE(scene.Place(c.type, 100, 100), 0) << c.type;
        EXPECT_EQ(scene.sim.elementsAcquired[c.type], c.atOnce) << c.type;
        EXPECT_EQ(scene.listener.found.size(), c.atOnce ? 1u : 0u) << c.type;
    }
}

TEST(Discovery, NothingIsFoundWhileAServerSaveIsShown)
{
    DiscoveryScene scene;
    scene.sim.loadedFromSave = true;
    scene.Place(BTRY, 100, 100);
    PlaceRow(scene, SAND, 15);
    EXPECT_FALSE(scene.sim.elementsAcquired[BTRY]);
    EXPECT_FALSE(scene.sim.elementsAcquired[SAND]);
    EXPECT_TRUE(scene.listener.found.empty());

    // The fifteen grains placed before still count towards the threshold, so a single one more
    // finds sand. The battery is not placed again and stays unreported.
    scene.sim.loadedFromSave = false;
    scene.Place(SAND, 300, 300);
    EXPECT_EQ(scene.listener.found, std::vector<int>{SAND});
}

TEST(Discovery, TryingToCreateAnElementCountsToo)
{
    DiscoveryScene scene;
    scene.Place(STNE, 100, 100);
    // The stone holds the pixel, so nothing is placed, yet the attempt alone marks the battery as
    // found.
    EXPECT_EQ(scene.Place(BTRY, 100, 100), -1);
    EXPECT_TRUE(scene.sim.elementsAcquired[BTRY]);

    // Conversions count as well; a known element is not found again.
    const int stone = scene.Place(STNE, 110, 100);
    scene.sim.ConvertParticle(stone, 110, 100, INST);
    scene.Place(BTRY, 120, 100);
    EXPECT_EQ(scene.listener.found, (std::vector<int>{BTRY, INST}));
}

TEST(Discovery, ASimulationWithoutAListenerStillMarksTheFind)
{
    Scene scene;
    scene.Place(BTRY, 100, 100);
    EXPECT_TRUE(scene.sim.elementsAcquired[BTRY]);
    // Clearing the field removes particles, not finds.
    scene.sim.ClearAll();
    EXPECT_TRUE(scene.sim.elementsAcquired[BTRY]);
}

} // namespace
