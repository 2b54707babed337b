/*
 * Checks antimatter, gravitons, isotopes, heavy water and exotic matter by setting up a few
 * particles and calling one particle's behaviour directly through Update. Random outcomes are
 * handled by looping until the particle changes or a limit is reached, or by comparing two runs
 * from the same seed. Heavy water is followed by volume: a particle stands for its life plus one
 * drops, and Drops adds these up so that spilling and gathering can be shown to lose nothing. The
 * Appearance tests need no scene and pass an empty context with a hand-filled particle.
 */
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "elements/radioactive/Element_DEUT.h"
#include "elements/radioactive/Element_EXOT.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace ElementId;

namespace {

// The eight neighbours of a pixel as (x, y) steps; the pixel itself is left out, so a ring can be
// placed around a particle that is already there.
constexpr int Offsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

// Loops that wait for a change have to check the type between calls, because the behaviour is
// chosen by the current type: an isotope that became light would run the photon's behaviour next.
int Update(Scene& scene, int i)
{
    const ParticleRecord& p = scene.sim.particles[i];
    return scene.sim.ElementOf(p.type).BehaviourFn(ParticleUpdate{scene.sim, i, PixelOf(p.x), PixelOf(p.y), 0, 0});
}

// The drops that the heavy water of the scene stands for: each particle and the volume it holds.
int Drops(const Scene& scene)
{
    int drops = 0;
    for (int i = 0; i <= scene.sim.lastParticleIndex; ++i)
        if (scene.sim.particles[i].type == DEUT)
            drops += scene.sim.particles[i].life + 1;
    return drops;
}

} // namespace

TEST(Antimatter, AnnihilatesThreeParticlesAndGoesWithTheFourth)
{
    Scene scene;
    SeedRandom(1);
    const int antimatter = scene.Place(AMTR, 100, 100);
    for (const auto& offset : Offsets)
        scene.Place(SAND, 100 + offset[0], 100 + offset[1]);

    EXPECT_EQ(Update(scene, antimatter), 1);

    EXPECT_EQ(scene.Particle(antimatter).type, NONE);
    // Three of the eight are gone, at -2 of pressure each, which makes -6; the fourth meeting
    // removes the antimatter and leaves its partner in place.
    EXPECT_EQ(scene.Count(SAND), 5);
    EXPECT_FLOAT_EQ(scene.sim.PressureAt(100, 100), -6);
}

TEST(Antimatter, LeavesTheIndestructibleAlone)
{
    for (const int neighbour : {DMND, CLNE, VOID, PRTI, AMTR}) {
        SCOPED_TRACE(neighbour);
        Scene scene;
        const int antimatter = scene.Place(AMTR, 100, 100);
        scene.Place(neighbour, 101, 100);
        EXPECT_EQ(Update(scene, antimatter), 0);
        EXPECT_EQ(scene.Particle(antimatter).life, 0);
        EXPECT_EQ(scene.TypeAt(101, 100), neighbour);
    }
}

TEST(Gravitons, WriteTheirMassIntoTheGravityField)
{
    const struct
    {
        // The mass is a fifth of tmp after tmp is limited to -100..100: 7 gives 1.4, while 1000
        // becomes 100 and gives 20.
        int tmp;
        float mass;
        int tmpAfter;
    } cases[] = {{7, 1.4f, 7}, {1000, 20, 100}, {-150, -20, -100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tmp);
        Scene scene;
        const int graviton = scene.Place(GRVT, 100, 100);
        scene.Particle(graviton).tmp = c.tmp;
        Update(scene, graviton);
        EXPECT_FLOAT_EQ(scene.sim.massMap[100 / CELL][100 / CELL], c.mass);
        EXPECT_EQ(scene.Particle(graviton).tmp, c.tmpAfter);
    }

    Scene scene;
    const int acid = scene.Place(ACID, 100, 100);
    Update(scene, scene.Place(GRVT, 100, 100));
    EXPECT_EQ(scene.Particle(acid).type, GLOW);
}

TEST(IsotopeZ, DecaysIntoLightOnlyUnderNegativePressure)
{
    const struct
    {
        int element;
        float pressure;
        bool decays;
    } cases[] = {{ISOZ, 0, false}, {ISOZ, -300, true}, {ISZS, -300, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.element << " at " << c.pressure);
        Scene scene;
        SeedRandom(1);
        const int isotope = scene.Place(c.element, 100, 100);
        scene.SetPressure(100, 100, c.pressure);
        for (int k = 0; k < 3000 && scene.Particle(isotope).type == c.element; ++k)
            EXPECT_EQ(Update(scene, isotope), 0);

        const ParticleRecord& p = scene.Particle(isotope);
        EXPECT_EQ(p.type == PHOT, c.decays);
        if (c.decays) {
            const float speed = std::sqrt(p.vx * p.vx + p.vy * p.vy);
            EXPECT_GE(speed, 1.007f);
            EXPECT_LE(speed, 2.796f);
        }
    }
}

TEST(HeavyWater, SpillsItsVolumeWhenHotAndGathersItWhenCool)
{
    Scene hot;
    SeedRandom(1);
    const int drop = hot.Place(DEUT, 100, 100);
    hot.Particle(drop).life = 20;
    hot.Particle(drop).temp = 9999; // nothing fits: every free neighbour gets a drop
    Update(hot, drop);
    EXPECT_EQ(hot.Count(DEUT), 9);
    // The drop stood for 20 + 1 = 21. Nine particles account for one each, so 12 remain as life
    // among them.
    EXPECT_EQ(Drops(hot), 21);

    Scene cool;
    const int middle = cool.Place(DEUT, 100, 100);
    for (const auto& offset : Offsets)
        cool.Place(DEUT, 100 + offset[0], 100 + offset[1]);
    // Life is cleared so that the nine particles stand for exactly nine drops; a particle taken in
    // has to come back as life of the one that took it.
    for (int i = 0; i <= cool.sim.lastParticleIndex; ++i)
        cool.Particle(i).life = 0;
    for (int k = 0; k < 10; ++k)
        Update(cool, middle);
    EXPECT_LT(cool.Count(DEUT), 9);
    EXPECT_EQ(Drops(cool), 9);
}

TEST(HeavyWater, GravityPacksMoreIntoADrop)
{
    // At 293.15 K a drop holds 32 or 33 more without gravity; a pull of 2 on either axis makes that three times as
    // many, so a drop holding 50 keeps them all.
    const struct
    {
        float gx, gy;
        // Without gravity a drop holding 50 has at least 17 too many, but just eight neighbours to
        // give them to, hence 8 spilled.
        int spilled;
    } cases[] = {{0, 0, 8}, {2, 0, 0}, {0, -2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gx << ", " << c.gy);
        Scene scene;
        SeedRandom(1);
        const int drop = scene.Place(DEUT, 100, 100);
        scene.Particle(drop).life = 50;
        scene.Particle(drop).temp = 293.15f;
        scene.sim.gravityX[100 / CELL][100 / CELL] = c.gx;
        scene.sim.gravityY[100 / CELL][100 / CELL] = c.gy;
        Update(scene, drop);
        EXPECT_EQ(scene.Count(DEUT), 1 + c.spilled);
        EXPECT_EQ(Drops(scene), 51);
    }
}

TEST(HeavyWater, GlowsWhenItHoldsMuch)
{
    ParticleRecord particle{};
    particle.type = DEUT;
    particle.life = 240;
    ParticleLook look;
    look.red = 0x00;
    look.green = 0x15;
    look.blue = 0x3F;
    // A life of 240 adds 255 to each channel: 0x15 is 21 and gives 276, 0x3F is 63 and gives 318,
    // so the values may pass 255 here.
    Element_DEUT::Appearance(AppearanceContext{}, particle, 0, 0, look);
    EXPECT_EQ(look.red, 255);
    EXPECT_EQ(look.green, 276);
    EXPECT_EQ(look.blue, 318);
    EXPECT_EQ(look.fireAlpha, 60);
    EXPECT_EQ(look.flags, LookPlain | LookFireAdd | LookGlow);
}

TEST(ExoticMatter, CountsDownAndOverloadsIntoWarp)
{
    Scene scene;
    const int fresh = scene.Place(EXOT, 100, 100);
    EXPECT_EQ(Update(scene, fresh), 0);
    EXPECT_EQ(scene.Particle(fresh).tmp2, 1);
    EXPECT_EQ(scene.Particle(fresh).tmp, 243);

    const struct
    {
        int charge, becomes;
    } cases[] = {{6002, WARP}, {6001, EXOT}};
    for (const auto& c : cases) {
        Scene charged;
        const int i = charged.Place(EXOT, 100, 100);
        charged.Particle(i).tmp2 = c.charge;
        Update(charged, i);
        EXPECT_EQ(charged.Particle(i).type, c.becomes);
    }
}

TEST(ExoticMatter, WithProtonsItCoolsIntoColdFlame)
{
    Scene scene;
    const int i = scene.Place(EXOT, 100, 100);
    scene.Particle(i).ctype = PROT;
    scene.Particle(i).temp = 51;
    Update(scene, i);
    EXPECT_FLOAT_EQ(scene.Particle(i).temp, 50);
    scene.Particle(i).temp = 49.5f;
    EXPECT_EQ(Update(scene, i), 1);
    EXPECT_EQ(scene.Particle(i).type, HFLM);
}

TEST(ExoticMatter, TakesOnTheProtonsAndTheNeutronMarkOfItsOwnKind)
{
    // A block of exotic matter in which one neighbour carries protons and three were struck by neutrons: the middle
    // one takes the protons at once and the mark after its draws, the same through the shortcut for a body of its
    // own kind as through the general scan, with the same draws. Hot enough that the protons' cooling leaves it
    // exotic matter meanwhile.
    ParticleRecord after[2];
    int updates[2] = {};
    int nextDraw[2] = {};
    for (const bool shortcuts : {false, true}) {
        SCOPED_TRACE(shortcuts);
        Scene scene;
        // Both runs start from the same seed and build the same block, so the way of scanning is
        // the one difference between them.
        scene.sim.deriveShortForms = shortcuts;
        SeedRandom(1);
        int exotic = -1;
        for (int x = 98; x <= 102; x++)
            for (int y = 98; y <= 102; y++) {
                // The neighbours that matter are two pixels from the middle: (102, 101) carries
                // the protons, and (98, 98), (99, 98), (101, 98) and (102, 98) have the life of
                // 1500.
                const int i = scene.Place(EXOT, x, y);
                if (x == 100 && y == 100) {
                    exotic = i;
                    scene.Particle(i).temp = 6000;
                } else if (x == 102 && y == 101)
                    scene.Particle(i).ctype = PROT;
                else if (y == 98 && x != 100)
                    scene.Particle(i).life = 1500;
            }

        Update(scene, exotic);
        EXPECT_EQ(scene.Particle(exotic).ctype, PROT);
        // k starts at 1 for the update already made. The loop ends on the mark, on a change of
        // type or at 5000, so k > 1 below means that the mark was not taken in the first update.
        int k = 1;
        for (; k < 5000 && scene.Particle(exotic).life != 1500 && scene.Particle(exotic).type == EXOT; ++k)
            Update(scene, exotic);
        EXPECT_EQ(scene.Particle(exotic).life, 1500);
        EXPECT_GT(k, 1);
        // Shows that the shortcut was really used in one run and not in the other; equal results
        // would otherwise prove nothing.
        EXPECT_EQ(scene.sim.shortForms.ownKindScans[EXOT] > 0, shortcuts);
        after[shortcuts] = scene.Particle(exotic);
        updates[shortcuts] = k;
        // An extra draw tells whether both runs left the generator in the same state, which a
        // differing number of draws would upset.
        nextDraw[shortcuts] = RandomInt();
    }
    EXPECT_EQ(std::memcmp(&after[0], &after[1], sizeof after[0]), 0);
    EXPECT_EQ(updates[0], updates[1]);
    EXPECT_EQ(nextDraw[0], nextDraw[1]);
}

TEST(ExoticMatter, MoltenGoldTurnsItIntoVibranium)
{
    Scene scene;
    SeedRandom(1);
    const int exotic = scene.Place(EXOT, 100, 100);
    const int lava = scene.Place(LAVA, 101, 100);
    scene.Particle(lava).ctype = GOLD;
    // The reaction may take several updates, up to 100; the exotic matter is then used up and the
    // gold in the lava's ctype has become VIBR.
    for (int k = 0; k < 100 && scene.Particle(exotic).type == EXOT; ++k)
        Update(scene, exotic);
    EXPECT_EQ(scene.Particle(exotic).type, NONE);
    EXPECT_EQ(scene.Particle(lava).ctype, VIBR);
}

TEST(ExoticMatter, ItsColourFollowsItsCounterAndTemperature)
{
    ParticleRecord particle{};
    particle.type = EXOT;
    particle.life = 1000;
    particle.tmp = 243;
    particle.tmp2 = 0;
    particle.temp = 293;
    ParticleLook look;
    Element_EXOT::Appearance(AppearanceContext{}, particle, 0, 0, look);
    EXPECT_EQ(look.red, 36);
    EXPECT_EQ(look.green, 123);
    EXPECT_EQ(look.blue, 265);
    EXPECT_EQ(look.alpha, 40);
    EXPECT_EQ(look.fireAlpha, 40);
}
