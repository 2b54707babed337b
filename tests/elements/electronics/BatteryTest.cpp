/*
 * Runs frames around a battery and semiconductors to check which conductors get sparked, how often
 * a metal is sparked again, and how warm NTCT and PTCT cool. Each case has a Scene of its own, so
 * sparks and heat from one cannot reach the next.
 */
#include "elements/electronics/SparkScene.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

TEST(Battery, SparksConductorsAtRestWithinReach)
{
    // The reach is two pixels without the far corners: (1, -2) is sparked, (-2, -2) is not.
    // Insulation in between, a life above 0 and the elements in the last rows also prevent the
    // spark.
    const struct
    {
        int element;
        int dx, dy;
        bool insulated;
        int life;
        bool sparked;
    } cases[] = {
        {METL, -2, 0, false, 0, true},  {METL, 1, -2, false, 0, true},  {METL, -2, -2, false, 0, false},
        {METL, 2, 0, true, 0, false},   {METL, -1, 0, false, 2, false}, {NSCN, 0, 1, false, 0, true},
        {WATR, -1, 0, false, 0, false}, {SLTW, -1, 0, false, 0, false}, {NTCT, -1, 0, false, 0, false},
        {PTCT, -1, 0, false, 0, false}, {INWR, -1, 0, false, 0, false}, {INST, -1, 0, false, 0, false},
        {DMND, -1, 0, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.element << " at " << c.dx << ", " << c.dy);
        Scene scene;
        // The battery goes first, so that liquids are still beside it when it acts.
        scene.Place(BTRY, 100, 100);
        const int target = scene.Place(c.element, 100 + c.dx, 100 + c.dy);
        scene.Particle(target).life = c.life;
        // Half the offset is the pixel in between: a target at (102, 100) gets its insulator at
        // (101, 100).
        if (c.insulated)
            scene.Place(INSL, 100 + c.dx / 2, 100 + c.dy / 2);
        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(target).type == SPRK, c.sparked);
        if (c.sparked) {
            // The spark remembers in ctype which conductor it runs through.
            EXPECT_EQ(scene.Particle(target).ctype, c.element);
            EXPECT_EQ(scene.Particle(target).life, 4);
        }
    }
}

TEST(Battery, SparksItsMetalAgainEachTimeItHasRested)
{
    Scene scene;
    scene.Place(BTRY, 100, 100);
    const int metal = scene.Place(METL, 101, 100);
    int sparks = 0;
    for (int frame = 0; frame < 40; ++frame) {
        // Only the change into a spark is counted, so one that lasts several frames counts once. A
        // full round takes eight frames, and 40 / 8 gives 5.
        const bool wasSpark = scene.Particle(metal).type == SPRK;
        scene.RunFrames(1);
        if (!wasSpark && scene.Particle(metal).type == SPRK)
            ++sparks;
    }
    // A spark lasts four frames and the metal rests four before the battery sparks it again.
    EXPECT_EQ(sparks, 5);
}

TEST(Semiconductor, CoolsBackTowardsRoomTemperature)
{
    // Above room temperature a frame takes off 2.5 degrees without stopping there: 295.5 falls to
    // 293. At 295 and below nothing changes, so the element is not warmed back up.
    const struct
    {
        int element;
        float kelvin, after;
    } cases[] = {
        {NTCT, 300.0f, 297.5f}, {NTCT, 295.0f, 295.0f}, {NTCT, 290.0f, 290.0f},
        {PTCT, 300.0f, 297.5f}, {PTCT, 295.5f, 293.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.element << " at " << c.kelvin);
        Scene scene;
        const int i = scene.Place(c.element, 100, 100);
        scene.Particle(i).temp = c.kelvin;
        scene.RunFrames(1);
        EXPECT_FLOAT_EQ(scene.Particle(i).temp, c.after);
    }
}
