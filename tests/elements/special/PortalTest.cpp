/*
 * Follows particles through a pair of portals. An input portal moves a neighbour into portalStore,
 * indexed by channel, then by the side it came from, then by a free place; an output portal on the
 * same channel takes records out and places them around itself. The channel comes from the
 * portal's temperature and is kept in tmp. Some tests run whole frames, while others call one
 * portal's Behaviour directly so that nothing else in the scene moves.
 */
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "elements/special/Element_PRTI.h"
#include "elements/special/Element_PRTO.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

// Particles waiting in a channel under any direction.
int Stored(const Simulation& sim, int channel)
{
    // A record of type 0 is a free place, so counting the other types gives the number of
    // particles in transit.
    int count = 0;
    for (const auto& direction : sim.portalStore[channel])
        for (const ParticleRecord& record : direction)
            count += record.type != 0;
    return count;
}

ParticleRecord StoredRecord(int type)
{
    // Zeroed first, so every field a test does not set, such as life or tmp, starts at 0.
    ParticleRecord record{};
    record.type = type;
    record.temp = 300;
    return record;
}

} // namespace

TEST(Portal, DustGoesInAndComesOutOfADistantPortalOfTheSameTemperature)
{
    Scene scene;
    SeedRandom(1);
    const int in = scene.Place(PRTI, 100, 200);
    const int out = scene.Place(PRTO, 400, 100);
    const int decoy = scene.Place(PRTO, 300, 100);
    // A different temperature puts the decoy on another channel, so the dust must not come out
    // there.
    scene.Particle(decoy).temp = 500;
    const int dust = scene.Place(DUST, 99, 200);
    scene.Particle(dust).dcolour = 0xFF123456;

    // Taken in by the input portal and let out by the output portal later in the same frame, or in one of the
    // next ones, as its draws go.
    int found = -1;
    for (int frame = 0; frame < 20 && found < 0; ++frame) {
        scene.RunFrames(1);
        // The limit of 350 leaves out both dust still near the input at x = 100 and dust let out
        // by the decoy at x = 300.
        for (int i = 0; i <= scene.sim.lastParticleIndex; ++i)
            if (scene.Particle(i).type == DUST && scene.Particle(i).x > 350)
                found = i;
    }
    EXPECT_EQ(scene.Particle(in).tmp, 3);
    ASSERT_GE(found, 0);
    // Still a single dust particle: it was moved through the store, not copied.
    EXPECT_EQ(scene.Count(DUST), 1);
    // It left on the side away from the one it entered by, with its decoration.
    EXPECT_GT(scene.Particle(found).x, 400);
    EXPECT_LT(std::abs(scene.Particle(found).y - 100), 3);
    EXPECT_EQ(scene.Particle(found).dcolour, 0xFF123456u);
    EXPECT_EQ(Stored(scene.sim, 3), 0);
    EXPECT_NE(scene.Particle(out).life, 0) << "the dots move while it works";
}

TEST(Portal, ChannelsFollowTheTemperature)
{
    // The table fits (kelvin - 73.15) / 100 + 1 with the fraction dropped. For 295.15 that is 2.22
    // + 1, so channel 3; 273.15 is the lowest value of that channel, and 50 gives 0.77, so channel
    // 0.
    const struct
    {
        float kelvin;
        int channel;
    } cases[] = {{295.15f, 3}, {273.15f, 3}, {50, 0}, {174, 2}, {9973.15f, 100}, {9999, 100}};
    for (const auto& c : cases) {
        Scene scene;
        const int in = scene.Place(PRTI, 100, 100);
        const int out = scene.Place(PRTO, 200, 100);
        scene.Particle(in).temp = scene.Particle(out).temp = c.kelvin;
        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(in).tmp, c.channel) << c.kelvin;
        EXPECT_EQ(scene.Particle(out).tmp, c.channel) << c.kelvin;
    }
}

TEST(Portal, AFullSlotLeavesParticlesOutside)
{
    Scene scene;
    scene.Place(PRTI, 100, 200);
    // Side 7 is the pixel directly to the left, where the dust is placed below. With every place
    // on that side taken, the dust has nowhere to go and must not be lost.
    for (ParticleRecord& record : scene.sim.portalStore[3][7])
        record = StoredRecord(SAND);
    const int dust = scene.Place(DUST, 99, 200);
    scene.RunFrames(1);
    EXPECT_EQ(scene.Particle(dust).type, DUST);
}

TEST(Portal, ShutInPortalsStopTheirDots)
{
    for (const int type : {PRTI, PRTO}) {
        Scene scene;
        const int portal = scene.Place(type, 100, 100);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy)
                    scene.Place(GLAS, 100 + dx, 100 + dy);
        // Any values other than zero will do; they show that a portal with no free neighbour
        // clears its dots.
        scene.Particle(portal).life = 0x10203040;
        scene.Particle(portal).ctype = 0x01020304;
        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(portal).life, 0) << type;
        EXPECT_EQ(scene.Particle(portal).ctype, 0) << type;
    }
}

TEST(Portal, DotsFallInAndFlyOut)
{
    Scene scene;
    const int in = scene.Place(PRTI, 100, 100);
    const int out = scene.Place(PRTO, 200, 100);
    // The bytes of life are the distances of the dots, lowest byte first: 13, 16, 240 and 0. The
    // lowest byte of ctype is the first angle, 254. Both portals get the same dots, so their
    // opposite motion can be compared.
    scene.Particle(in).life = scene.Particle(out).life = 0x00F0100D;
    scene.Particle(in).ctype = scene.Particle(out).ctype = 0x000000FE;
    scene.RunFrames(1);
    int distance[4], angle[4];
    Simulation::UnpackOrbitals(scene.Particle(in).life, scene.Particle(in).ctype, distance, angle);
    EXPECT_EQ(distance[0], 1); // 13 - 12
    EXPECT_EQ(distance[1], 4);
    EXPECT_EQ(angle[0], 1); // (254 + 2) % 255
    EXPECT_GE(distance[3], 128) << "a dot at the centre starts again outside";
    Simulation::UnpackOrbitals(scene.Particle(out).life, scene.Particle(out).ctype, distance, angle);
    // Dots move outwards by 16 a frame: 13 becomes 29 and 16 becomes 32. The third would reach 240
    // + 16 = 256, past what a byte holds, and starts again at 0.
    EXPECT_EQ(distance[0], 29);
    EXPECT_EQ(distance[1], 32);
    EXPECT_EQ(distance[2], 0) << "a dot at the rim starts again at the centre";
    EXPECT_EQ(angle[0], 0); // (254 + 1) % 255
}

TEST(Portal, ASparkGoesThroughWhileItsConductorStays)
{
    Scene scene;
    scene.Place(PRTI, 100, 200);
    const int metal = scene.Place(METL, 101, 200);
    scene.Place(PRTO, 400, 100);
    // Metal on all sides of the output portal but one.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if ((dx || dy) && !(dx == -1 && dy == -1))
                scene.Place(METL, 400 + dx, 100 + dy);
    ParticleRecord& spark = scene.Particle(metal);
    spark.type = SPRK;
    spark.ctype = METL;
    spark.life = 4;
    // The type was changed directly on the particle, so the map entry, which holds a type as well,
    // has to be brought in line by hand. The map is indexed by row first.
    scene.sim.particleMap[200][101] = MapEntry(metal, SPRK);
    const ParticleUpdate in{scene.sim, scene.At(100, 200), 100, 200, 7, 8};
    Element_PRTI::Behaviour(in);
    EXPECT_EQ(scene.TypeAt(101, 200), METL);
    // Side 3 is the pixel directly to the right. The spark is in the store while the metal it ran
    // on is plain METL again, so only the charge has travelled.
    EXPECT_EQ(scene.sim.portalStore[3][3][0].type, SPRK);

    // Each record is looked for under one of the three far sides at a time.
    const ParticleUpdate out{scene.sim, scene.At(400, 100), 400, 100, 1, 1};
    // A call may look under a side that holds nothing, so it is repeated until the store is empty,
    // 50 times at most.
    for (int call = 0; call < 50 && Stored(scene.sim, 3) > 0; ++call)
        Element_PRTO::Behaviour(out);
    EXPECT_EQ(Stored(scene.sim, 3), 0);
    EXPECT_EQ(scene.Count(SPRK), 7) << "every neighbour conductor is sparked";
}

TEST(Portal, TakesPhotonsFromOverSolidsAndLeavesFiguresAlone)
{
    Scene scene;
    const int in = scene.Place(PRTI, 100, 200);
    scene.Place(GLAS, 101, 200);
    // Placed over the glass at the same pixel. The portal has to find the photon there and take it
    // without taking the glass.
    const int photon = scene.sim.PlaceParticle(-3, 101, 200, PHOT, -1);
    ASSERT_GE(photon, 0);
    scene.Particle(photon).vx = scene.Particle(photon).vy = 0;
    const ParticleUpdate self{scene.sim, in, 100, 200, 7, 8};
    Element_PRTI::Behaviour(self);
    EXPECT_EQ(scene.sim.portalStore[3][3][0].type, PHOT);
    EXPECT_EQ(scene.TypeAt(101, 200), GLAS);

    Scene figures;
    const int portal = figures.Place(PRTI, 100, 200);
    figures.Place(STKM, 101, 200);
    figures.Place(FIGH, 99, 200);
    const ParticleUpdate next{figures.sim, portal, 100, 200, 8, 8};
    Element_PRTI::Behaviour(next);
    EXPECT_EQ(Stored(figures.sim, 3), 0);
}

TEST(Portal, StoredFiguresComeOutPresentAndFightersKeepTheirSlot)
{
    Scene scene;
    const int portal = scene.Place(PRTO, 300, 100);
    // A figure that went in keeps counting as present.
    ParticleRecord figure = StoredRecord(STKM);
    figure.life = 64;
    // Records are written straight into the store, under three different sides of channel 3, which
    // is the portal's channel at its default temperature.
    scene.sim.portalStore[3][1][0] = figure;
    scene.sim.stickman1.present = 1;
    ParticleRecord fighter = StoredRecord(FIGH);
    fighter.tmp = 5;
    fighter.life = 100;
    scene.sim.portalStore[3][2][0] = fighter;
    scene.sim.fighterStates[5].present = 1;
    scene.sim.fighterCount = 1;
    ParticleRecord stray = StoredRecord(FIGH);
    // 140 is not a fighter slot. The record has to leave the store without becoming a particle, or
    // it would hold its place for good.
    stray.tmp = 140;
    scene.sim.portalStore[3][3][0] = stray;

    // Only the portal runs here: a fighter's legs stay where it went in, and its first steps would tell nothing.
    const ParticleUpdate self{scene.sim, portal, 300, 100, 8, 8};
    for (int call = 0; call < 50 && Stored(scene.sim, 3) > 0; ++call)
        Element_PRTO::Behaviour(self);
    ASSERT_EQ(scene.Count(STKM), 1);
    for (int i = 0; i <= scene.sim.lastParticleIndex; ++i) {
        const ParticleRecord& p = scene.Particle(i);
        if (p.type == STKM) {
            EXPECT_EQ(p.life, 64) << "it keeps its own health";
        }
        if (p.type == FIGH) {
            EXPECT_EQ(p.tmp, 5);
        }
    }
    EXPECT_TRUE(scene.sim.stickman1.present);
    EXPECT_EQ(scene.Count(FIGH), 1) << "a fighter without a valid slot is dropped";
    EXPECT_TRUE(scene.sim.fighterStates[5].present);
    // The returning fighter goes back to slot 5. Had it been set up as a new one, slot 0 would be
    // taken and the count would rise to 2.
    EXPECT_FALSE(scene.sim.fighterStates[0].present);
    EXPECT_EQ(scene.sim.fighterCount, 1);
    EXPECT_EQ(Stored(scene.sim, 3), 0);
}

TEST(Portal, LooksAreCachedAndTinted)
{
    const struct
    {
        AppearanceFunction appearance;
        int flag, fireRed, fireBlue;
    } cases[] = {{&Element_PRTI::Appearance, LookPortalIn, 255, 0}, {&Element_PRTO::Appearance, LookPortalOut, 0, 255}};
    for (const auto& c : cases) {
        ParticleLook look;
        // Starts with three flags set to see what each function does to them: LookPlain and
        // LookBlur must go, LookFireAdd must stay, and the portal's own flags are added.
        look.flags = LookPlain | LookBlur | LookFireAdd;
        EXPECT_EQ(c.appearance(AppearanceContext{}, ParticleRecord{}, 0, 0, look), 1);
        EXPECT_EQ(look.flags, LookFireAdd | LookAdd | c.flag | LookChannelLines);
        EXPECT_EQ(look.fireAlpha, 8);
        EXPECT_EQ(look.fireRed, c.fireRed);
        EXPECT_EQ(look.fireGreen, 0);
        EXPECT_EQ(look.fireBlue, c.fireBlue);
        EXPECT_EQ(look.alpha, 255);
    }
}
