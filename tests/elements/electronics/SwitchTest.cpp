/*
 * Checks when a switch lets a spark through and how its life field moves between on and off. Life
 * 10 is fully on and 0 is off, with the values between them passed through on the way down. The
 * tests set life directly, run frames and read it back from the same slot. Once a switch is
 * sparked, life belongs to the spark instead.
 */
#include "elements/electronics/SparkScene.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

TEST(Switch, PassesSparksOnOnlyWhileOnAndNotFromSilicon)
{
    // A METL spark turns a switch that is on into a spark, whose life is 4. PSCN switches it on,
    // from 0 to 10, and NSCN starts it going off, from 10 to 9; neither passes through.
    const struct
    {
        int conductor;
        int switchLife;
        bool passes;
        int switchLifeAfter; // after one frame
    } cases[] = {
        {METL, 10, true, 4}, {METL, 0, false, 0}, {PSCN, 10, false, 10}, {NSCN, 10, false, 9}, {PSCN, 0, false, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.conductor << " spark, switch life " << c.switchLife);
        Scene scene;
        const int toggle = scene.Place(SWCH, 101, 100);
        scene.Particle(toggle).life = c.switchLife;
        // Three pixels from the spark: only the switch can pass it on.
        const int metal = scene.Place(METL, 103, 100);
        PlaceSpark(scene, c.conductor, 100, 100);

        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(toggle).life, c.switchLifeAfter);
        EXPECT_EQ(scene.Particle(toggle).type == SPRK, c.passes);
        // The spark needs more frames to go from the switch at 101 to the metal at 103.
        scene.RunFrames(2);
        EXPECT_EQ(scene.Particle(metal).type == SPRK, c.passes);
    }
}

TEST(Switch, GoesOffStepByStepAndTakesItsNeighboursAlong)
{
    Scene scene;
    int row[6];
    for (int k = 0; k < 6; ++k)
        row[k] = scene.Place(SWCH, 100 + k, 100);
    // Only the first switch is turned on; the others have to take the state over from their
    // neighbours within four frames.
    scene.Particle(row[0]).life = 10;
    scene.RunFrames(4);
    for (const int i : row)
        EXPECT_EQ(scene.Particle(i).life, 10);

    // One switch starting to go off takes the whole block with it, and each counts down to off.
    scene.Particle(row[5]).life = 9;
    scene.RunFrames(15);
    for (const int i : row)
        EXPECT_EQ(scene.Particle(i).life, 0);
}

TEST(Switch, CrossedRaysFlipIt)
{
    const struct
    {
        // A switch at 10 or 8 takes one step down, to 9 or 7, while one at 3 or 0 is set to 14,
        // above the usual 10.
        int life, after;
    } cases[] = {{10, 9}, {3, 14}, {8, 7}, {0, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.life);
        Scene scene;
        const int toggle = scene.Place(SWCH, 100, 100);
        scene.Particle(toggle).life = c.life;
        // The two rays sit at (100, 99) and (101, 100), directly above and to the right of the
        // switch.
        for (const int dx : {0, 1}) {
            const int ray = scene.Place(BRAY, 100 + dx, 100 - 1 + dx);
            scene.Particle(ray).tmp = 2;
            scene.Particle(ray).life = 100;
        }
        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(toggle).life, c.after);
    }
}
