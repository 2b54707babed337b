/*
 * Checks how flames spread, burn out, melt or fuse their neighbours, and how fire, embers and cold
 * flames are drawn. Many tests place a flame at (100, 100) with a neighbour beside it and call
 * Burn once, so a result can be traced to a single pass over the surroundings. Tests of countdowns
 * and of fire running through a whole block use RunFrames instead, since they depend on the update
 * loop. Drawing is tested without a scene, by handing a hand-made particle and flame gradient to
 * the Appearance functions.
 */
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "elements/explosives/Element_CFLM.h"
#include "elements/explosives/Element_EMBR.h"
#include "elements/explosives/Element_FIRE.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace ElementId;

namespace {

// The burning rules run on particle i as its element's behaviour (or a caller's) would run them, with the number
// of empty pixels around it that the update loop would have counted.
void Burn(Scene& scene, int i, int emptyNeighbours = 8)
{
    // The behaviour of FIRE is called whatever the particle's type is, so sparks, photons and lava
    // can be tested as burners too.
    const ParticleRecord& p = scene.sim.particles[i];
    Element_FIRE::Behaviour(ParticleUpdate{scene.sim, i, PixelOf(p.x), PixelOf(p.y), emptyNeighbours, 8});
}

// A burning particle of the given element at (100, 100); a spark is made from metal, as painting one does.
int PlaceBurner(Scene& scene, int type)
{
    // The spark takes over the metal's slot, so the index from the first placement stays valid.
    if (type == SPRK) {
        const int i = scene.Place(METL, 100, 100);
        scene.sim.PlaceParticle(-1, 100, 100, SPRK, -1);
        return i;
    }
    return scene.Place(type, 100, 100);
}

} // namespace

TEST(Fire, AFlameEndsAsWaterSmokeOrNobleGas)
{
    const struct
    {
        int type, tmp, ctype;
        float temp;
        int becomes;
    } cases[] = {
        {FIRE, 3, 0, 700, DSTW},     // a hydrogen flame leaves water
        {FIRE, 1, 0, 700, FIRE},     // a hot flame just goes out
        {FIRE, 0, 0, 600, SMKE},     // a cooled one leaves smoke
        {PLSM, 0, NBLE, 5000, NBLE}, // plasma of noble gas falls back into it
        {PLSM, 3, 0, 5000, DSTW},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " tmp " << c.tmp << " becomes " << c.becomes);
        Scene scene;
        const int i = scene.Place(c.type, 100, 100);
        // The reference is bound to the slot, not to the flame, so after the frame it shows
        // whatever the flame has turned into.
        ParticleRecord& p = scene.Particle(i);
        p.life = 2; // the frame's countdown leaves 1 for the behaviour
        p.tmp = c.tmp;
        p.ctype = c.ctype;
        p.temp = c.temp;

        scene.RunFrames(1);

        EXPECT_EQ(p.type, c.becomes);
        if (c.becomes == DSTW) {
            EXPECT_EQ(p.life, 0);
            // The water remembers in ctype that it came from a flame.
            EXPECT_EQ(p.ctype, FIRE);
        } else if (c.becomes == SMKE) {
            EXPECT_GE(p.life, 250);
            EXPECT_LT(p.life, 270);
        } else if (c.becomes == NBLE) {
            EXPECT_EQ(p.life, 0);
        }
    }
}

TEST(Fire, WhatBurnsCatchesByFlammabilityAirAndPressure)
{
    // The number of empty neighbours is passed to Burn and need not match the scene. That lets
    // wood fail for want of air with the same layout in which nitroglycerin catches.
    const struct
    {
        const char* what;
        int fuel;
        int emptyNeighbours;
        float pressure;
        bool ignites;
    } cases[] = {
        {"nitroglycerin always catches at rest", NITR, 8, 0, true},
        {"wood needs air around the flame", WOOD, 0, 0, false},
        {"explosives need none", NITR, 0, 0, true},
        {"liquid rubidium is explosive", LRBD, 0, 0, true},
        {"deep vacuum smothers anything", NITR, 8, -100, false},
        {"pressure helps gunpowder catch", GUNP, 8, 40, true},
        {"stone does not burn", STNE, 8, 40, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        SeedRandom(1);
        const int i = scene.Place(FIRE, 100, 100);
        const int n = scene.Place(c.fuel, 101, 100);
        // Flame and fuel share a pressure cell, as 100 / 4 and 101 / 4 both give 25, so the value
        // holds for both.
        scene.SetPressure(101, 100, c.pressure);

        Burn(scene, i, c.emptyNeighbours);

        // An assertion rather than an expectation, since the checks below make no sense if the
        // fuel did not burn as planned.
        ASSERT_EQ(scene.Particle(n).type == FIRE, c.ignites);
        if (c.ignites) {
            const Element& fuel = scene.sim.ElementOf(c.fuel);
            // New flames start hotter the more flammable the fuel was: a Flammable of 1000 gives
            // 1000 / 2 + 695.15 = 1195.15.
            EXPECT_FLOAT_EQ(scene.Particle(n).temp, fuel.Flammable / 2 + 695.15f);
            EXPECT_GE(scene.Particle(n).life, 180);
            EXPECT_LT(scene.Particle(n).life, 260);
            EXPECT_EQ(scene.Particle(n).ctype, 0);
        }
    }
}

TEST(Fire, AnExplosionPushesTheAirOfTheFlameAndHeatsUpToTheLimit)
{
    Scene scene;
    // Without a limit this would give 30000 / 2 + 695.15 = 15695.15, well past the 9999 expected
    // below.
    scene.sim.elementTable[GUNP].Flammable = 30000;
    // Pixels 99 and 100 touch but lie on either side of a cell border, which shows whose air takes
    // the push: the flame's cell rises to 0.25 and the fuel's stays at 0.
    const int i = scene.Place(FIRE, 99, 100);  // cell 24
    const int n = scene.Place(GUNP, 100, 100); // cell 25

    Burn(scene, i);

    EXPECT_EQ(scene.Particle(n).type, FIRE);
    EXPECT_FLOAT_EQ(scene.Particle(n).temp, 9999);
    EXPECT_FLOAT_EQ(scene.sim.PressureAt(99, 100), 0.25f);
    EXPECT_FLOAT_EQ(scene.sim.PressureAt(100, 100), 0);
}

TEST(Fire, SparksAndLightSpareSomeMaterials)
{
    const int burners[] = {FIRE, SPRK, PHOT};
    const int fuels[] = {RBDM, LRBD, INSL};
    for (const int burner : burners) {
        for (const int fuel : fuels) {
            SCOPED_TRACE(testing::Message() << "burner " << burner << " fuel " << fuel);
            Scene scene;
            // A high flammability keeps chance out of the result, so a fuel that does not burn was
            // spared by a rule and not by a lucky draw.
            scene.sim.elementTable[fuel].Flammable = 1000;
            const int i = PlaceBurner(scene, burner);
            ASSERT_EQ(scene.Particle(i).type, burner);
            const int n = scene.Place(fuel, 101, 100);

            Burn(scene, i);

            // Sparks spare all three fuels and photons spare only the insulator, so five of the
            // nine pairs must ignite.
            const bool spared = (burner == SPRK) || (burner == PHOT && fuel == INSL);
            EXPECT_EQ(scene.Particle(n).type == FIRE, !spared);
        }
    }
}

TEST(Fire, WetSpongeNeverCatchesButTheDrawIsMade)
{
    Scene scene;
    scene.sim.elementTable[SPNG].Flammable = 1000;
    const int i = scene.Place(FIRE, 100, 100);
    const int n = scene.Place(SPNG, 101, 100);
    // For a sponge, life above 0 means that it holds water.
    scene.Particle(n).life = 1;

    // The random sequence is used as a counter. After Burn the next number must equal the second
    // one of the same seed, which proves that exactly one draw was made. Skipping the draw for a
    // wet sponge would shift the random results of whatever is updated after it.
    SeedRandom(1);
    Burn(scene, i);
    const int next = RandomInt();
    SeedRandom(1);
    RandomInt();

    EXPECT_EQ(scene.Particle(n).type, SPNG);
    EXPECT_EQ(next, RandomInt());
}

TEST(Fire, ThermiteBurnsIntoMoltenMetal)
{
    Scene scene;
    SeedRandom(1);
    const int i = scene.Place(FIRE, 100, 100);
    const int n = scene.Place(THRM, 101, 100);

    Burn(scene, i);

    // Thermite turns into lava in its own slot and keeps its identity in ctype, unlike ordinary
    // fuel, which becomes FIRE with ctype 0.
    const ParticleRecord& lava = scene.Particle(n);
    EXPECT_EQ(lava.type, LAVA);
    EXPECT_FLOAT_EQ(lava.temp, 3500);
    EXPECT_EQ(lava.ctype, THRM);
    EXPECT_EQ(lava.life, 400);
    EXPECT_EQ(lava.tmp, 20);
}

// Among flames of its own kind a flame has nothing to burn, unless something lies anywhere in the square of radius
// two; just beyond it nothing is reached.
TEST(Fire, AFlameAmongFlamesStillReachesThermiteAnywhereWithinTwoPixels)
{
    // Tries the 48 positions around the flame: the 24 within two pixels must be reached, and the
    // 24 in the ring at distance three must not.
    for (int dx = -3; dx <= 3; dx++) {
        for (int dy = -3; dy <= 3; dy++) {
            if (dx == 0 && dy == 0)
                continue;
            SCOPED_TRACE(testing::Message() << "thermite at " << dx << ", " << dy);
            Scene scene;
            SeedRandom(1);
            // Fills the square of radius two with fire and leaves out the thermite's pixel if it
            // lies inside, so the thermite is the one thing there that is not a flame.
            for (int x = -2; x <= 2; x++)
                for (int y = -2; y <= 2; y++)
                    if (x != dx || y != dy)
                        scene.Place(FIRE, 100 + x, 100 + y);
            scene.Place(THRM, 100 + dx, 100 + dy);
            const bool within = std::abs(dx) <= 2 && std::abs(dy) <= 2;

            Burn(scene, scene.At(100, 100));

            EXPECT_EQ(scene.TypeAt(100 + dx, 100 + dy), within ? LAVA : THRM);
            // The counter goes up when a scan finds nothing but flames and is cut short. Checking
            // it as well as the type shows that the shortcut was really taken in the outer ring
            // and not taken further in.
            EXPECT_EQ(scene.sim.shortForms.quietScans[FIRE], within ? 0 : 1);
        }
    }
}

TEST(Fire, MoltenQuartzAndClayFuseIntoCeramicWhenHotEnough)
{
    Scene scene;
    // The limit is derived from the element table, so the cases still sit right at the edge if the
    // melting point of ceramic changes.
    const float fusing = scene.sim.ElementOf(CRMC).HighTemperature + 50;
    const struct
    {
        float temp, pressure;
        bool fuses;
    } cases[] = {
        {fusing, 0, true},      {fusing - 1, 0, false}, {fusing, 1, false}, // pressure raises the heat needed
        {fusing + 10, 1, true}, {fusing, -5, true},                         // but low pressure does not lower it
    };
    // At pressure 1 the bare limit no longer suffices but ten degrees more does, so the extra heat
    // asked for is above 0 and at most 10. At pressure -5 the bare limit is still enough.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "temp " << c.temp << " pressure " << c.pressure);
        Scene scene;
        const int i = scene.Place(LAVA, 100, 100);
        const int n = scene.Place(LAVA, 101, 100);
        scene.Particle(i).ctype = QRTZ;
        scene.Particle(i).temp = c.temp;
        // The second particle keeps its default temperature, so the heat of the updated one
        // decides for both. Both must change together, or half of the pair would be left unfused.
        scene.Particle(n).ctype = CLST;
        scene.SetPressure(100, 100, c.pressure);

        Burn(scene, i);

        EXPECT_EQ(scene.Particle(i).ctype == CRMC, c.fuses);
        EXPECT_EQ(scene.Particle(n).ctype == CRMC, c.fuses);
    }
}

TEST(Fire, InLegacyModeFlamesAreQuenchedAndThaw)
{
    // In both cases the flame dies. Water is used up with it, while ice survives as water.
    const struct
    {
        int neighbour, becomes;
    } cases[] = {{WATR, NONE}, {ICEI, WATR}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.neighbour);
        Scene scene;
        scene.sim.legacyEnable = 1;
        const int i = scene.Place(FIRE, 100, 100);
        const int n = scene.Place(c.neighbour, 101, 100);

        Burn(scene, i);

        EXPECT_EQ(scene.Particle(i).type, NONE);
        EXPECT_EQ(scene.Particle(n).type, c.becomes);
    }
}

namespace {

// The fuel's pixels in the last columns (a trough) or the top rows (a pole) of its block.
int FarEnd(const Scene& scene, int fuel, int left, int top, int right, int bottom, bool pole)
{
    // Counts what is left at the end farthest from where the fire starts: rows 90 to 93 of the
    // pole, or columns 116 to 119 of the trough.
    int count = 0;
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y)
            if ((pole ? y < top + 4 : x > right - 4) && scene.TypeAt(x, y) == fuel)
                ++count;
    return count;
}

} // namespace

TEST(Fire, RunsThroughWoodOilAndGunpowder)
{
    // Fire climbs a wooden pole lit at its foot; oil and gunpowder lie in a trough of wall, lit at its left end.
    const struct
    {
        int fuel;
        bool pole;
    } cases[] = {{WOOD, true}, {OIL, false}, {GUNP, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fuel);
        Scene scene;
        SeedRandom(1);
        // These are the bounds of the trough's filling, 20 by 4 pixels; the pole replaces them
        // with 4 by 30.
        int left = 100, top = 116, right = 119, bottom = 119;
        if (c.pole) {
            right = 103;
            top = 90;
        } else {
            // Walls are set in cells of four pixels. Row 30 is a floor from y 120, and columns 24
            // and 30 end at x 99 and begin at x 120, so the fuel fits exactly between them and
            // cannot flow away.
            for (int column = 24; column <= 30; ++column)
                scene.sim.wallMap[30][column] = WallId::Wall;
            for (int row = 20; row < 30; ++row)
                scene.sim.wallMap[row][24] = scene.sim.wallMap[row][30] = WallId::Wall;
        }
        for (int x = left; x <= right; ++x)
            for (int y = top; y <= bottom; ++y)
                scene.Place(c.fuel, x, y);
        const int start = scene.Count(c.fuel);
        // A block of 4 by 4 flames touches one end of the fuel, under the foot of the pole or on
        // top of the trough's left end.
        for (int x = left; x < left + 4; ++x)
            for (int y = 0; y < 4; ++y)
                scene.Place(FIRE, x, c.pole ? bottom + 1 + y : top - 1 - y);

        scene.RunFrames(600);

        // Both checks are needed: an empty far end shows that the fire ran the whole length, and
        // the total shows that it did not leave much behind on the way.
        EXPECT_EQ(FarEnd(scene, c.fuel, left, top, right, bottom, c.pole), 0);
        EXPECT_LT(scene.Count(c.fuel), start / 10);
    }
}

TEST(Embers, DieOnOrdinaryMatterAndPassOverSome)
{
    const struct
    {
        int below;
        bool survives;
    } cases[] = {{GLAS, true}, {BOMB, true}, {WTRV, true}, {SAND, false}, {WATR, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.below);
        Scene scene;
        const int ember = scene.Place(EMBR, 100, 99);
        scene.Place(c.below, 100, 100);

        // One of the ember's eight neighbours is occupied, so both counts are 7. The behaviour
        // returns 1 when the ember has died.
        const ParticleUpdate self{scene.sim, ember, 100, 99, 7, 7};
        EXPECT_EQ(Element_EMBR::Behaviour(self), c.survives ? 0 : 1);
        EXPECT_EQ(scene.Particle(ember).type == EMBR, c.survives);
    }
}

TEST(FireAppearance, FlamesEmbersAndColdFlamesAreDrawnFromTheirState)
{
    // Red rises with the index and blue falls, so a colour tells which entry was used. A life of
    // 250 is beyond the table and must give the last entry, 199, with red 199 and blue 0.
    AppearanceContext context;
    for (int k = 0; k < 200; ++k)
        context.flameGradient[k] = {static_cast<uint8_t>(k), 7, static_cast<uint8_t>(199 - k)};

    ParticleRecord particle{};
    ParticleLook look;

    particle.type = FIRE;
    particle.life = 250;
    Element_FIRE::Appearance(context, particle, 0, 0, look);
    EXPECT_EQ(look.flags, LookFireAdd);
    EXPECT_EQ(look.red, 199);
    EXPECT_EQ(look.blue, 0);
    EXPECT_EQ(look.fireAlpha, 255);
    EXPECT_EQ(look.fireRed, 199);

    // A fresh look for each drawing keeps values from the previous one from satisfying the checks.
    // The particle, in contrast, is carried along, so fields not set again keep their earlier
    // values.
    look = ParticleLook{};
    particle.type = HFLM;
    particle.life = 0;
    Element_CFLM::Appearance(context, particle, 0, 0, look);
    EXPECT_EQ(look.red + look.green + look.blue, 0);

    look = ParticleLook{};
    particle.type = EMBR;
    particle.life = 50;
    particle.ctype = 0x010203; // a dim firework colour is raised until its brightest channel is 60
    particle.tmp = 1;
    Element_EMBR::Appearance(context, particle, 0, 0, look);
    // The channels 1, 2 and 3 are all multiplied by 20, which brings the brightest to 60 and keeps
    // the hue.
    EXPECT_EQ(look.red, 20);
    EXPECT_EQ(look.green, 40);
    EXPECT_EQ(look.blue, 60);
    EXPECT_EQ(look.flags, LookFireAdd | LookBlend | LookGlow);
    EXPECT_EQ(look.fireAlpha, 140);
    EXPECT_EQ(look.alpha, 260);

    look = ParticleLook{255, 255, 1, 2, 3};
    particle.ctype = 0;
    particle.tmp = 2; // an explosion flash
    Element_EMBR::Appearance(context, particle, 0, 0, look);
    EXPECT_EQ(look.red, 255);
    EXPECT_EQ(look.green, 255);
    EXPECT_EQ(look.blue, 255);
    EXPECT_EQ(look.fireAlpha, 255);
    EXPECT_EQ(look.flags, LookFireAdd | LookPlain);

    look = ParticleLook{};
    particle.tmp = 0;
    particle.life = 10;
    particle.dcolour = 0x80FF0000; // half-transparent red decoration
    // Starting from black leaves the decoration as the sole source of colour: its alpha 0x80 is
    // 128, and 255 * 128 >> 8 gives 127.
    look.red = look.green = look.blue = 0;
    Element_EMBR::Appearance(context, particle, 0, 0, look);
    EXPECT_EQ(look.red, (255 * 128) >> 8);
    EXPECT_EQ(look.green, 0);
    EXPECT_EQ(look.flags, LookAdd | LookSparkle);
    EXPECT_EQ(look.alpha, 40);
}
