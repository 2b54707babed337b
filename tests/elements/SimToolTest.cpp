/*
 * Applies the simulation's tools directly to single pixels and checks the value returned along
 * with the change in temperature, pressure, mass or position. ApplyTool looks up the particle
 * under the pixel and passes it on, so the tests need no frame to run. Heat, cool, air, vacuum and
 * the gravity wells are compared with exact numbers; mixing depends on chance and is therefore
 * repeated thousands of times from a fixed seed.
 */
#include "elements/SimTool.h"
#include "base/Random.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

using namespace ElementId;

namespace {

// A negative index from At means an empty pixel, which the tool gets as a null particle. The
// result is the tool's own: in these tests 1 or another nonzero value for a change and 0 for none.
int ApplyTool(Scene& scene, int tool, int x, int y, float strength)
{
    const int i = scene.At(x, y);
    return scene.sim.simTools[tool]->Apply(scene.sim, i < 0 ? nullptr : &scene.Particle(i), x, y, strength);
}

} // namespace

TEST(SimTools, EverySimulationHasItsOwnSevenToolsInMenuOrder)
{
    // The position in this list is the index into simTools, so a tool moved in the menu shows up
    // here.
    const char* names[] = {"DEFAULT_TOOL_HEAT", "DEFAULT_TOOL_COOL", "DEFAULT_TOOL_AIR", "DEFAULT_TOOL_VAC",
                           "DEFAULT_TOOL_PGRV", "DEFAULT_TOOL_NGRV", "DEFAULT_TOOL_MIX"};
    Scene first, second;
    ASSERT_EQ(first.sim.simTools.size(), std::size(names));
    ASSERT_EQ(second.sim.simTools.size(), std::size(names));
    for (std::size_t tool = 0; tool < std::size(names); ++tool) {
        EXPECT_EQ(std::string(first.sim.simTools[tool]->UniqueName), names[tool]);
        EXPECT_EQ(std::string("DEFAULT_TOOL_") + first.sim.simTools[tool]->Name, names[tool]);
        // The objects must differ between simulations, not just be equal by name.
        EXPECT_NE(first.sim.simTools[tool].get(), second.sim.simTools[tool].get());
    }
    // The base class is a tool without effect: it accepts a null particle and returns 0.
    EXPECT_EQ(SimTool().Apply(first.sim, nullptr, 10, 10, 1.0f), 0);
}

TEST(SimTools, HeatAndCoolMoveTemperaturesWithinTheirLimits)
{
    // One unit of strength moves the temperature by 2 degrees, but by 0.1 for PUMP and GPMP, so
    // GPMP at strength 10 goes from 300 to 301. Results are held between 0 and 9999: 9998.5 + 2
    // stops at 9999, and 1 - 2 at 0.
    const struct
    {
        int tool, type;
        float start, strength, expected;
    } cases[] = {
        {ToolHeat, STNE, 300.0f, 1.0f, 302.0f},  {ToolHeat, PUMP, 300.0f, 1.0f, 300.1f},
        {ToolHeat, GPMP, 300.0f, 10.0f, 301.0f}, {ToolCool, STNE, 300.0f, 10.0f, 280.0f},
        {ToolCool, PUMP, 300.0f, 1.0f, 299.9f},  {ToolHeat, STNE, 9998.5f, 1.0f, 9999.0f},
        {ToolCool, STNE, 1.0f, 1.0f, 0.0f},      {ToolHeat, PHOT, 300.0f, 1.0f, 302.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool << " on element " << c.type << " at " << c.start);
        Scene scene;
        const int i = scene.Place(c.type, 50, 50);
        ASSERT_GE(i, 0);
        scene.Particle(i).temp = c.start;

        EXPECT_EQ(ApplyTool(scene, c.tool, 50, 50, c.strength), 1);
        EXPECT_FLOAT_EQ(scene.Particle(i).temp, c.expected);
    }
}

TEST(SimTools, HeatAndCoolDoNothingOnEmptyPixels)
{
    Scene scene;
    EXPECT_EQ(ApplyTool(scene, ToolHeat, 50, 50, 1.0f), 0);
    EXPECT_EQ(ApplyTool(scene, ToolCool, 50, 50, 1.0f), 0);
}

TEST(SimTools, AirAndVacuumChangeThePressureOfTheCellUpToItsLimits)
{
    // The pressure moves by 0.05 for each unit of strength and stops at 256 either way: 255.8 +
    // 0.5 would be 256.3 and becomes 256.
    const struct
    {
        int tool;
        float start, strength, expected;
    } cases[] = {
        {ToolAir, 0.0f, 10.0f, 0.5f},
        {ToolAir, 255.8f, 10.0f, 256.0f},
        {ToolVacuum, 0.0f, 1.0f, -0.05f},
        {ToolVacuum, -255.9f, 10.0f, -256.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool << " from " << c.start);
        Scene scene;
        scene.SetPressure(41, 42, c.start);

        EXPECT_EQ(ApplyTool(scene, c.tool, 41, 42, c.strength), 1);
        // Pixels (41, 42) and (40, 40) share a cell of four by four pixels, while (44, 40) belongs
        // to the next one, which must keep its pressure.
        EXPECT_FLOAT_EQ(scene.sim.PressureAt(40, 40), c.expected);
        EXPECT_EQ(scene.sim.PressureAt(44, 40), 0.0f);
    }
}

TEST(SimTools, GravityWellsReplaceTheMassOfTheCell)
{
    const struct
    {
        int tool;
        float strength, expected;
    } cases[] = {
        {ToolPositiveGravity, 10.0f, 50.0f}, {ToolNegativeGravity, 10.0f, -50.0f}, {ToolPositiveGravity, 1.0f, 5.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool);
        Scene scene;
        // Pixel (83, 41) lies in column 83 / 4 = 20 and row 41 / 4 = 10, and the map is indexed by
        // row first. The mass put there beforehand tells replacing from adding: strength 10 must
        // give 50, not 57.
        scene.sim.massMap[10][20] = 7.0f;

        EXPECT_EQ(ApplyTool(scene, c.tool, 83, 41, c.strength), 1);
        EXPECT_EQ(scene.sim.massMap[10][20], c.expected);
    }
}

TEST(SimTools, MixLeavesAnythingButGranularNeighboursAlone)
{
    const struct
    {
        const char* scene;
        int centre, around;
        float strength;
    } cases[] = {
        {"empty pixel", NONE, SAND, 1.0f},
        {"liquid among sand", WATR, SAND, 1.0f},
        {"sand among liquid", SAND, WATR, 1.0f},
        {"sand alone", SAND, NONE, 1.0f},
        {"sand among sand, no spread", SAND, SAND, 0.005f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        Scene scene;
        // The block reaches ten pixels to each side, further than the five that a grain travels in
        // the swap test below, so the surroundings are uniform wherever the tool looks.
        for (int y = 90; y <= 110; ++y)
            for (int x = 90; x <= 110; ++x)
                if (c.around != NONE && (x != 100 || y != 100))
                    scene.Place(c.around, x, y);
        if (c.centre != NONE)
            scene.Place(c.centre, 100, 100);
        const int centre = scene.At(100, 100);
        SeedRandom(5);

        // A single application that does nothing proves little, since mixing also fails by chance
        // among sand.
        for (int application = 0; application < 2000; ++application)
            EXPECT_EQ(ApplyTool(scene, ToolMix, 100, 100, c.strength), 0);

        EXPECT_EQ(scene.At(100, 100), centre);
        // On the empty pixel there is no particle whose position could be read.
        if (centre >= 0) {
            EXPECT_EQ(scene.Particle(centre).x, 100.0f);
        }
    }
}

TEST(SimTools, MixSwapsSandGrainsAFewPixelsApartNowAndThen)
{
    Scene scene;
    for (int y = 80; y <= 120; ++y)
        for (int x = 80; x <= 120; ++x)
            ASSERT_GE(scene.Place(SAND, x, y), 0);
    SeedRandom(9);

    int swaps = 0;
    for (int application = 0; application < 3000; ++application) {
        // The slot is noted before the tool acts, because after a swap it has to be looked up at
        // its new place.
        const int before = scene.At(100, 100);
        if (ApplyTool(scene, ToolMix, 100, 100, 1.0f) == 0) {
            EXPECT_EQ(scene.At(100, 100), before);
            continue;
        }
        ++swaps;
        const ParticleRecord& moved = scene.Particle(before);
        const int dx = static_cast<int>(moved.x) - 100;
        const int dy = static_cast<int>(moved.y) - 100;
        // The range is lopsided: a grain may go five pixels left or up but four right or down.
        EXPECT_TRUE(dx >= -5 && dx <= 4 && dy >= -5 && dy <= 4) << dx << ", " << dy;
        // The pixel map and the coordinates in the particle must agree for both grains, the one
        // that left and the one that arrived.
        EXPECT_EQ(scene.At(static_cast<int>(moved.x), static_cast<int>(moved.y)), before);
        const int arrived = scene.At(100, 100);
        EXPECT_EQ(scene.Particle(arrived).x, 100.0f);
        EXPECT_EQ(scene.Particle(arrived).y, 100.0f);
    }
    // The bounds leave room for a different random sequence: 3000 applications may swap between
    // 0.33 and 2 percent of the time.
    EXPECT_GE(swaps, 10);
    EXPECT_LE(swaps, 60);
    // A swap neither loses nor doubles a grain.
    EXPECT_EQ(scene.Count(SAND), 41 * 41);
}
