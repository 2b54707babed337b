/*
 * Follows fuses, fuse powder, ignition cord and both kinds of firework from being lit to their
 * end. Update steps a single particle while the rest of the scene stands still, so countdowns can
 * be checked step by step; the rising firework runs in whole frames because it has to move. Sparks
 * are made by PlaceSpark from metal. Lighting is often a matter of chance, so loops allow many
 * tries and stop at the first change.
 */
#include "base/Random.h"
#include "elements/FireworkColourTable.h"
#include "elements/ParticleUpdate.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace ElementId;

namespace {

// Runs the behaviour that belongs to the particle's present type, so a loop has to stop once the
// type changes, or it would go on updating the plasma or ember in its place. The particle must not
// lie on the edge of the field, because the pixels around it are read without a check.
int Update(Scene& scene, int i)
{
    const ParticleRecord& p = scene.sim.particles[i];
    const int x = PixelOf(p.x), y = PixelOf(p.y);
    // The empty pixels are really counted here, since fuse powder behaves differently when nothing
    // touches it.
    int empty = 0;
    for (int rx = -1; rx <= 1; ++rx)
        for (int ry = -1; ry <= 1; ++ry)
            if ((rx || ry) && !scene.sim.particleMap[y + ry][x + rx])
                ++empty;
    return scene.sim.ElementOf(p.type).BehaviourFn(ParticleUpdate{scene.sim, i, x, y, empty, empty});
}

// A spark next to (x, y), made from metal as painting one does.
void PlaceSpark(Scene& scene, int x, int y)
{
    scene.Place(METL, x, y);
    scene.sim.PlaceParticle(-1, x, y, SPRK, -1);
}

} // namespace

TEST(Fuse, ASparkLightsItAndItBurnsDownIntoPlasma)
{
    Scene scene;
    SeedRandom(1);
    const int fuse = scene.Place(FUSE, 100, 100);
    PlaceSpark(scene, 102, 100);

    Update(scene, fuse);
    // The update that lights the fuse also takes the first step of the countdown, from 40 to 39.
    EXPECT_EQ(scene.Particle(fuse).life, 39);

    for (int k = 0; k < 60 && scene.Particle(fuse).type == FUSE; ++k)
        Update(scene, fuse);
    EXPECT_EQ(scene.Particle(fuse).type, PLSM);
    EXPECT_EQ(scene.Particle(fuse).life, 50);
}

TEST(Fuse, HeatLightsItOnlyFromItsIgnitionPoint)
{
    // A life below 40 shows that the countdown has begun. The two temperatures lie on either side
    // of the limit, and twenty updates give the heat time to act.
    const struct
    {
        float temp;
        bool lights;
    } cases[] = {{973.15f, true}, {973.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.temp);
        Scene scene;
        SeedRandom(1);
        const int fuse = scene.Place(FUSE, 100, 100);
        for (int x = 98; x <= 102; ++x)
            if (x != 100)
                scene.Place(STNE, x, 100);
        scene.Particle(fuse).temp = c.temp;
        for (int k = 0; k < 20; ++k)
            Update(scene, fuse);
        EXPECT_EQ(scene.Particle(fuse).life < 40, c.lights);
    }
}

TEST(Fuse, PressureCrumblesItIntoPowder)
{
    Scene scene;
    const int fuse = scene.Place(FUSE, 100, 100);
    scene.SetPressure(100, 100, 3);
    Update(scene, fuse);
    EXPECT_EQ(scene.Particle(fuse).tmp, 39);

    // Once begun, the crumbling goes on without pressure. From 39, thirty-nine updates still leave
    // a fuse, and the one after that turns it into powder.
    scene.SetPressure(100, 100, 0);
    for (int k = 0; k < 39; ++k)
        Update(scene, fuse);
    EXPECT_EQ(scene.Particle(fuse).type, FUSE);
    Update(scene, fuse);
    EXPECT_EQ(scene.Particle(fuse).type, FSEP);
}

TEST(FusePowder, HeatLightsItAtRandomAndItEndsInPlasma)
{
    Scene scene;
    SeedRandom(1);
    const int powder = scene.Place(FSEP, 100, 100);
    // The stone gives the powder a neighbour, without which it would not light; the lone powder
    // below shows this.
    scene.Place(STNE, 100, 101);
    scene.Particle(powder).temp = 673.15f;

    for (int k = 0; k < 100 && scene.Particle(powder).life > 39; ++k)
        Update(scene, powder);
    // Untouched powder has life 50, and the loop ends in the very update that lights it, so the
    // value must be exactly 39.
    EXPECT_EQ(scene.Particle(powder).life, 39);
    for (int k = 0; k < 40 && scene.Particle(powder).type == FSEP; ++k)
        Update(scene, powder);
    EXPECT_EQ(scene.Particle(powder).type, PLSM);
    EXPECT_EQ(scene.Particle(powder).life, 50);

    Scene alone;
    const int lone = alone.Place(FSEP, 100, 100);
    alone.Particle(lone).temp = 1000;
    for (int k = 0; k < 100; ++k)
        Update(alone, lone);
    EXPECT_EQ(alone.Particle(lone).life, 50);
}

TEST(FusePowder, ASparkWithinTwoPixelsLightsItWhenCool)
{
    // The reach is a square, not a circle: the corner at two pixels both ways still counts, but
    // three pixels straight to the side or up does not.
    const struct
    {
        int sparkX, sparkY;
        bool lights;
    } cases[] = {{102, 98, true}, {98, 102, true}, {103, 100, false}, {100, 97, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sparkX << "," << c.sparkY);
        Scene scene;
        SeedRandom(1);
        const int powder = scene.Place(FSEP, 100, 100);
        scene.Place(STNE, 100, 101);
        PlaceSpark(scene, c.sparkX, c.sparkY);
        // The spark is not updated, so it does not fade during the tries. Three hundred of them
        // are enough to tell bad luck from being out of reach.
        for (int k = 0; k < 300 && scene.Particle(powder).life > 39; ++k)
            Update(scene, powder);
        EXPECT_EQ(scene.Particle(powder).life, c.lights ? 39 : 50);
    }
}

TEST(IgnitionCord, ALitCordBurnsThreeFramesThrowingFlamesAndEmbers)
{
    Scene scene;
    SeedRandom(1);
    const int cord = scene.Place(IGNT, 100, 100);
    scene.Place(FIRE, 101, 100);

    Update(scene, cord);
    EXPECT_EQ(scene.Particle(cord).tmp, 1);
    EXPECT_EQ(scene.Particle(cord).life, 3);

    // The lighting flame is taken away so that any fire counted below was thrown by the cord
    // itself.
    scene.sim.RemoveParticleAt(101, 100);
    for (int k = 0; k < 3; ++k)
        Update(scene, cord);
    EXPECT_EQ(scene.Particle(cord).life, 0);
    EXPECT_GT(scene.Count(FIRE) + scene.Count(EMBR), 0);
    // The last index is included, and slots on the way may be empty or hold something else, hence
    // the check of the type.
    for (int i = 0; i <= scene.sim.lastParticleIndex; ++i) {
        if (scene.Particle(i).type == EMBR) {
            EXPECT_EQ(scene.Particle(i).life, 30);
        }
    }
}

TEST(Fireworks, ALitFireworkRisesThenBurstsIntoFortyEmbersOfOneColour)
{
    Scene scene;
    SeedRandom(1);
    const int firework = scene.Place(FIRW, 300, 300);
    scene.Place(FIRE, 301, 300);

    scene.RunFrames(1);
    ASSERT_EQ(scene.Particle(firework).tmp, 1);
    // The y axis points down, so the highest point is the smallest y. Ending below 250 from a
    // start at 300 means a climb of more than fifty pixels.
    float highest = scene.Particle(firework).y;
    for (int frame = 0; frame < 40 && scene.Particle(firework).type == FIRW; ++frame) {
        // The height is taken before the frame runs, while the slot is still known to hold the
        // firework.
        highest = std::min(highest, scene.Particle(firework).y);
        scene.RunFrames(1);
    }

    EXPECT_EQ(scene.Particle(firework).type, NONE);
    EXPECT_LT(highest, 250);
    int sparks = 0;
    // No colour is negative, so -1 marks that no ember has been seen yet; the first one sets the
    // colour that the others must match.
    int colour = -1;
    for (int i = 0; i <= scene.sim.lastParticleIndex; ++i) {
        const ParticleRecord& p = scene.Particle(i);
        if (p.type != EMBR)
            continue;
        ++sparks;
        EXPECT_EQ(p.tmp, 1);
        EXPECT_LT(p.y, 250);
        if (colour < 0)
            colour = p.ctype;
        EXPECT_EQ(p.ctype, colour);
    }
    EXPECT_EQ(sparks, 40);
    EXPECT_NE(std::find(FireworkColourTable.begin(), FireworkColourTable.end(), static_cast<unsigned>(colour)),
              FireworkColourTable.end());
}

TEST(Fireworks, WithoutGravityAFireworkFliesOffInADirectionOfItsOwn)
{
    Scene scene;
    SeedRandom(1);
    scene.sim.gravityMode = GravityNone;
    const int firework = scene.Place(FIRW, 300, 300);
    scene.Place(FIRE, 301, 300);

    Update(scene, firework);

    const ParticleRecord& p = scene.Particle(firework);
    const float speed = std::sqrt(p.vx * p.vx + p.vy * p.vy);
    // The speed should lie between 8 and 9.8; the extra hundredth on both sides allows for
    // rounding.
    EXPECT_GE(speed, 7.99f);
    EXPECT_LE(speed, 9.81f);
}

TEST(OldFireworks, GravLaunchesAndANeutronPrimes)
{
    Scene scene;
    const int beside = scene.Place(FWRK, 100, 100);
    const int grav = scene.Place(GRAV, 101, 100);
    EXPECT_EQ(Update(scene, beside), 1);
    EXPECT_EQ(scene.Particle(beside).type, FIRW);
    EXPECT_EQ(scene.Particle(grav).type, NONE);

    SeedRandom(1);
    const int primed = scene.Place(FWRK, 200, 100);
    // Setting ctype by hand stands for the neutron's hit and leaves the launch itself to be
    // tested.
    scene.Particle(primed).ctype = 1;
    Update(scene, primed);
    EXPECT_GE(scene.Particle(primed).life, 18);
    EXPECT_LT(scene.Particle(primed).vy, -10); // up, against gravity

    // Unprimed, it must stay on the ground through a hundred updates.
    const int idle = scene.Place(FWRK, 300, 100);
    for (int k = 0; k < 100; ++k)
        Update(scene, idle);
    EXPECT_EQ(scene.Particle(idle).life, 0);

    const int blocked = scene.Place(FWRK, 400, 100);
    // A solid particle directly above keeps a primed firework from launching.
    scene.Place(DMND, 400, 99);
    scene.Particle(blocked).ctype = 1;
    Update(scene, blocked);
    EXPECT_EQ(scene.Particle(blocked).life, 0);
}

TEST(OldFireworks, AFlyingFireworkBurstsNearTheEndOfItsFlight)
{
    Scene scene;
    SeedRandom(1);
    const int firework = scene.Place(FWRK, 100, 100);
    scene.Particle(firework).life = 2;
    scene.Particle(firework).dcolour = 0xFF123456;

    EXPECT_EQ(Update(scene, firework), 1);

    EXPECT_EQ(scene.Particle(firework).type, NONE);
    EXPECT_EQ(scene.Count(EMBR), 40);
    EXPECT_FLOAT_EQ(scene.sim.PressureAt(100, 100), 8);
    // One of the embers lies at the point of the burst and stands for all forty. It takes over the
    // decoration colour, and its temperature is 6000 with a spread of 250 either way.
    const ParticleRecord& spark = scene.Particle(scene.At(100, 100));
    EXPECT_EQ(spark.dcolour, 0xFF123456u);
    EXPECT_GE(spark.temp, 5750);
    EXPECT_LT(spark.temp, 6250);
    for (const int channel : {spark.ctype >> 16, (spark.ctype >> 8) & 0xFF, spark.ctype & 0xFF}) {
        EXPECT_GE(channel, 11);
        EXPECT_LE(channel, 255);
    }

    // A life of 45 is longer than a flight may last and is reset to 0.
    const int tooLong = scene.Place(FWRK, 200, 100);
    scene.Particle(tooLong).life = 45;
    Update(scene, tooLong);
    EXPECT_EQ(scene.Particle(tooLong).life, 0);
}
