/*
 * Exercises how particles are created, replaced, converted and removed in a Simulation, each test
 * working on scenes it builds itself. A request goes in through Scene::Place or directly through
 * PlaceParticle, whose first argument is either the slot to replace or a negative placement mode.
 * The returned slot number, or -1 where no particle results, then leads to the record that the
 * test inspects. The tests also compare state that has to move in step with the records: the free
 * list, the particle and photon maps, the element tallies, and the player and fighter bookkeeping.
 * Tests that draw random values check a range, or seed the generator first.
 */
#include "base/Random.h"
#include "elements/ElementIds.h"
#include "particles/Simulation.h"
#include "particles/SimulationTables.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace ElementId;

constexpr int X = 100;
constexpr int Y = 100;
// Placement modes share the argument that otherwise names a slot, so they have to be negative. -1
// is taken too: it is the plain creation mode and also the result for a refusal.
constexpr int Brush = -2;
// Skips the occupancy check, so water goes onto a pixel that already holds stone. It does not lift
// the limit of one spawn point per player.
constexpr int Unchecked = -3;

// Every row spoils one argument of a request that would otherwise succeed, so a failure points at
// a single check.
TEST(Creation, RefusedRequestsCreateNothing)
{
    const struct
    {
        const char* what;
        int index, x, y, type;
    } cases[] = {
        {"left of the field", -1, -1, Y, WATR},
        {"below the field", -1, X, SimHeight, WATR},
        {"the empty type", -1, X, Y, NONE},
        {"a negative type", -1, X, Y, -5},
        {"a type beyond the table", -1, X, Y, 300},
        {"an element this build lacks", -1, X, Y, BRAN},
        {"an undefined id", -1, X, Y, 200},
        {"a slot number beyond the array", MaxParticles, X, Y, WATR},
        {"an unknown placement mode", -7, X, Y, WATR},
    };
    for (const auto& c : cases) {
        Scene scene;
        EXPECT_EQ(scene.sim.PlaceParticle(c.index, c.x, c.y, c.type, -1), -1) << c.what;
        // A fresh scene has slot 0 at the head of its free list. A head still at 0 shows that the
        // refusal came before a slot was taken, so nothing leaks.
        EXPECT_EQ(scene.sim.freeListHead, 0) << c.what;
        EXPECT_EQ(scene.TypeAt(X, Y), NONE) << c.what;
        // Matters most for the row that asks for NONE: a refused request must not mark the empty
        // type as acquired.
        EXPECT_FALSE(scene.sim.elementsAcquired[NONE]) << c.what;
    }
}

TEST(Creation, AnOccupiedPixelRefusesUnlessTheNewcomerMayShareIt)
{
    Scene scene;
    scene.Place(STNE, X, Y);
    EXPECT_EQ(scene.Place(WATR, X, Y), -1);
    // Brush mode can alter an occupant instead of creating something, but stone takes no painted
    // element, so this is a plain refusal too.
    EXPECT_EQ(scene.sim.PlaceParticle(Brush, X, Y, WATR, -1), -1);
    EXPECT_EQ(scene.Count(WATR), 0);

    const int forced = scene.sim.PlaceParticle(Unchecked, X, Y, WATR, -1);
    ASSERT_GE(forced, 0);
    EXPECT_EQ(scene.Particle(forced).type, WATR);

    // A photon lives in its own map, so it shares the pixel with the stone.
    EXPECT_GE(scene.Place(PHOT, X + 1, Y), 0);
    // Order matters here: the photon is already on the pixel, and the stone still gets in because
    // the occupancy check finds nothing in the particle map.
    EXPECT_GE(scene.Place(STNE, X + 1, Y), 0);
}

TEST(Creation, WallsKeepOutWhatTheyBlock)
{
    Scene scene;
    // Walls are stored per cell, not per pixel, with the row first. Dividing both coordinates by
    // CELL finds the entry that covers the test pixel.
    scene.sim.wallMap[Y / CELL][X / CELL] = WallId::Powder;
    EXPECT_EQ(scene.Place(WATR, X, Y), -1);
    EXPECT_EQ(scene.sim.PlaceParticle(Brush, X, Y, WATR, -1), -1);
    // Sand passes the same wall that stopped water, so the wall is tested against the newcomer's
    // element and does not simply close the cell.
    EXPECT_GE(scene.sim.PlaceParticle(Brush, X, Y, SAND, -1), 0);
}

// The free list works as a stack. Removing a and then b leaves b on top, a below it and the
// untouched slots after them, so three new particles receive b, a and c + 1.
TEST(Creation, TheMostRecentlyFreedSlotIsReusedFirst)
{
    Scene scene;
    const int a = scene.Place(SAND, X, Y);
    const int b = scene.Place(SAND, X + 1, Y);
    const int c = scene.Place(SAND, X + 2, Y);
    EXPECT_EQ(scene.sim.lastParticleIndex, c);
    scene.sim.RemoveParticle(a);
    scene.sim.RemoveParticle(b);
    EXPECT_EQ(scene.TypeAt(X + 1, Y), NONE);
    // Three grains were placed and two removed, so the tally must have dropped once for each
    // removal.
    EXPECT_EQ(scene.sim.elementTally[SAND], 1);

    EXPECT_EQ(scene.Place(DUST, X + 5, Y), b);
    EXPECT_EQ(scene.Place(DUST, X + 6, Y), a);
    EXPECT_EQ(scene.Place(DUST, X + 7, Y), c + 1);
}

// If a second release pushed the slot again, the free list would hand it out twice and two
// particles would share one record. The first new grain may take slot a; the next one must get
// another.
TEST(Creation, RemovingAFreeSlotAgainLeavesTheFreeListIntact)
{
    Scene scene;
    const int a = scene.Place(SAND, X, Y);
    scene.sim.RemoveParticle(a);
    scene.sim.ReleaseParticle(a);
    scene.sim.RemoveParticle(a);
    EXPECT_EQ(scene.Place(DUST, X, Y), a);
    EXPECT_NE(scene.Place(DUST, X + 1, Y), a);
}

TEST(Creation, AFullArrayRefusesNewParticles)
{
    Scene scene;
    // A head of -1 means that no slot is free. Setting it by hand gives the full state without
    // creating MaxParticles particles.
    scene.sim.freeListHead = -1;
    EXPECT_EQ(scene.Place(SAND, X, Y), -1);
    EXPECT_EQ(scene.TypeAt(X, Y), NONE);
}

TEST(Creation, ReplacingAParticleInItsSlotUndoesItsBookkeeping)
{
    Scene scene;
    const int electrode = scene.Place(ETRD, X, Y);
    EXPECT_EQ(scene.sim.idleElectrodeCount, 1);
    // Replacement may also move the particle. The old pixel has to be cleared from the map and the
    // electrode taken out of its count, or both would still refer to something that is gone.
    EXPECT_EQ(scene.sim.PlaceParticle(electrode, X + 3, Y, SAND, -1), electrode);
    EXPECT_EQ(scene.sim.idleElectrodeCount, 0);
    EXPECT_EQ(scene.TypeAt(X, Y), NONE);
    EXPECT_EQ(scene.TypeAt(X + 3, Y), SAND);

    const int figure = scene.Place(STKM, X, Y + 10);
    ASSERT_GE(figure, 0);
    EXPECT_TRUE(scene.sim.stickman1.present);
    // Overwriting the player's slot must end the player as a removal would; otherwise present
    // would stay set for a record that is now stone.
    EXPECT_EQ(scene.sim.PlaceParticle(figure, X, Y + 10, STNE, -1), figure);
    EXPECT_FALSE(scene.sim.stickman1.present);

    // A free slot is not a particle to replace.
    scene.sim.RemoveParticle(figure);
    EXPECT_EQ(scene.sim.PlaceParticle(figure, X, Y + 10, STNE, -1), -1);
}

TEST(Creation, APlayerComesWithItsSpawnPointAndOnlyOneAtATime)
{
    Scene scene;
    const int figure = scene.Place(STKM, X, Y);
    ASSERT_GE(figure, 0);
    const int spawn = scene.sim.stickman1.spawnIndex;
    ASSERT_GE(spawn, 0);
    EXPECT_EQ(scene.Particle(spawn).type, SPAWN);
    // Player and spawn point stand on the same pixel, and the map shows the spawn point. Code that
    // looks the player up by position would therefore find SPAWN.
    EXPECT_EQ(scene.TypeAt(X, Y), SPAWN);
    EXPECT_EQ(scene.Particle(figure).life, 100);
    EXPECT_TRUE(scene.sim.stickman1.present);

    EXPECT_EQ(scene.Place(STKM, X + 20, Y), -1);
    // The limit on spawn points is separate from the occupancy check, so even the unchecked mode
    // on an empty pixel is refused.
    EXPECT_EQ(scene.sim.PlaceParticle(Unchecked, X + 20, Y, SPAWN, -1), -1);
    EXPECT_EQ(scene.Count(STKM), 1);
    EXPECT_EQ(scene.Count(SPAWN), 1);

    // Player two is independent of player one.
    EXPECT_GE(scene.Place(STKM2, X + 40, Y), 0);
    EXPECT_GE(scene.sim.stickman2.spawnIndex, 0);
}

// Removal resets spawnIndex to -1, while replacement leaves it naming the same slot whatever
// element now sits there. Revival depends on that index and not on the slot's type.
TEST(Creation, ASpawnPointRemovedIsForgottenAndOneReplacedInItsSlotIsKept)
{
    // The stacking check turns a crowded spawn point into a black hole in its own slot; a dead player still comes
    // back there.
    const struct
    {
        bool replace;
        bool kept;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replace ? "replaced" : "removed");
        Scene scene;
        const int figure = scene.Place(STKM, X, Y);
        ASSERT_GE(figure, 0);
        const int spawn = scene.sim.stickman1.spawnIndex;
        if (c.replace)
            EXPECT_EQ(scene.sim.PlaceParticle(spawn, X, Y, NBHL, -1), spawn);
        else
            scene.sim.RemoveParticle(spawn);
        EXPECT_EQ(scene.sim.stickman1.spawnIndex, c.kept ? spawn : -1);

        // The player has to go first, since revival happens in the next frame and only for an
        // absent player. After that frame, present tells whether the remembered slot was still
        // usable.
        scene.sim.RemoveParticle(figure);
        scene.RunFrames(1);
        EXPECT_EQ(scene.sim.stickman1.present != 0, c.kept);
    }
}

TEST(Creation, FightersTakeTheFirstFreeSlot)
{
    Scene scene;
    int fighters[3];
    for (int k = 0; k < 3; ++k) {
        fighters[k] = scene.Place(FIGH, X + 10 * k, Y);
        ASSERT_GE(fighters[k], 0);
        // A fighter's tmp records which entry of fighterStates belongs to it. Removal relies on
        // that link to find the entry to free.
        EXPECT_EQ(scene.Particle(fighters[k]).tmp, k);
        EXPECT_EQ(scene.sim.fighterStates[k].heldElement, DUST);
    }
    EXPECT_EQ(scene.sim.fighterCount, 3);
    // A fighter enters the maps and the tallies only with the next frame.
    EXPECT_EQ(scene.TypeAt(X, Y), NONE);
    EXPECT_EQ(scene.sim.elementTally[FIGH], 0);

    // Freeing the middle entry tells "first free" apart from "next after the last": the newcomer
    // must take entry 1, not 3.
    scene.sim.RemoveParticle(fighters[1]);
    EXPECT_EQ(scene.sim.fighterCount, 2);
    EXPECT_FALSE(scene.sim.fighterStates[1].present);
    const int next = scene.Place(FIGH, X + 50, Y);
    EXPECT_EQ(scene.Particle(next).tmp, 1);
    EXPECT_EQ(scene.sim.fighterCount, 3);
}

TEST(Creation, FightersBeyondTheSlotsCannotBeCreated)
{
    Scene scene;
    // Lays the fighters on a grid of 50 columns, 10 pixels apart, so that no two share a pixel.
    // For example, k = 57 gives column 7 and row 1, which is x = 80 and y = 20.
    for (int k = 0; k < Simulation::FighterSlots; ++k)
        ASSERT_GE(scene.Place(FIGH, 10 + k % 50 * 10, 10 + k / 50 * 10), 0);
    EXPECT_EQ(scene.Place(FIGH, 300, 300), -1);
    EXPECT_EQ(scene.sim.fighterCount, Simulation::FighterSlots);
}

// Only tmp & 0xFF selects the entry. 3 * 256 + 2 = 770 gives 2, and -256 + 2 = -254 also gives 2
// in two's complement. 256 + 100 gives 100, an entry no fighter holds, so nothing is freed.
TEST(Creation, AFighterRemovedFreesTheSlotInTheLowByteOfItsTmp)
{
    const struct
    {
        int tmp;
        int freed; // -1: no slot
    } cases[] = {{1, 1}, {256 + 1, 1}, {3 * 256 + 2, 2}, {256 + 100, -1}, {-256 + 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tmp);
        Scene scene;
        for (int k = 0; k < 3; ++k)
            ASSERT_GE(scene.Place(FIGH, X + 10 * k, Y), 0);
        const int fighter = scene.Place(FIGH, X + 40, Y);
        // The fourth fighter received entry 3 when it was created. Overwriting tmp makes its
        // removal act on whichever entry the new number names, even one that belongs to another
        // fighter.
        scene.Particle(fighter).tmp = c.tmp;
        scene.sim.RemoveParticle(fighter);
        // Four fighters exist before the removal. The count falls to 3 only when an entry was
        // really freed, and stays at 4 otherwise.
        EXPECT_EQ(scene.sim.fighterCount, c.freed < 0 ? 4 : 3);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(scene.sim.fighterStates[k].present != 0, k != c.freed) << k;
    }
}

// Removing, replacing and converting must each cope with a tmp whose entry is not in use. The
// values 100, 1100 and 2100 have the low bytes 100, 76 and 52, none of which belongs to the real
// fighter in entry 0.
TEST(Creation, AFighterWithAForeignSlotNumberLeavesTheFightersAlone)
{
    Scene scene;
    const int real = scene.Place(FIGH, X, Y);
    ASSERT_GE(real, 0);
    const int ops[] = {0, 1, 2}; // remove, replace, convert
    for (const int op : ops) {
        const int stray = scene.Place(FIGH, X + 20, Y);
        ASSERT_GE(stray, 0);
        // The stray took entry 1. Clearing it and setting the count to 1 leaves the real fighter
        // as the only registered one, so any further decrease is an error.
        scene.sim.fighterStates[1].present = 0;
        scene.sim.fighterCount = 1;
        scene.Particle(stray).tmp = 100 + op * 1000;
        if (op == 0)
            scene.sim.RemoveParticle(stray);
        else if (op == 1)
            scene.sim.PlaceParticle(stray, X + 20, Y, STNE, -1);
        else
            scene.sim.ConvertParticle(stray, X + 20, Y, STNE);
        EXPECT_EQ(scene.sim.fighterCount, 1) << op;
        EXPECT_TRUE(scene.sim.fighterStates[0].present) << op;
        // Clears the pixel for the next round, where the stray may have become stone. After op 0
        // the slot is already free, and removing it again is harmless.
        scene.sim.RemoveParticle(stray);
    }
}

// The variant chooses the rule and is kept in ctype, while tmp starts at the rule's number of
// states less one: two states give 1 and six give 5. Negative variants all end up as -1, but one
// past the last rule leaves both fields at 0.
TEST(Creation, LifeTakesItsRuleFromTheVariant)
{
    const struct
    {
        int variant;
        int ctype, tmp;
    } cases[] = {
        {0, 0, 1},   // GOL: two states
        {21, 21, 5}, // STAR: six states
        {-1, -1, 1}, // no rule: the empty row
        {-9, -1, 1}, // taken as no rule
        {24, 0, 0},  // beyond the rules: nothing set
    };
    for (const auto& c : cases) {
        Scene scene;
        const int i = scene.Place(LIFE, X, Y, c.variant);
        ASSERT_GE(i, 0) << c.variant;
        EXPECT_EQ(scene.Particle(i).ctype, c.ctype) << c.variant;
        EXPECT_EQ(scene.Particle(i).tmp, c.tmp) << c.variant;
    }
}

TEST(Creation, NewParticlesStartWithTheirElementsValues)
{
    Scene scene;
    const int fire = scene.Place(FIRE, X, Y);
    EXPECT_GE(scene.Particle(fire).life, 120);
    // The upper bound is exclusive, so fire's life is drawn from 120 to 169.
    EXPECT_LT(scene.Particle(fire).life, 170);
    EXPECT_FLOAT_EQ(scene.Particle(fire).temp, scene.sim.elementTable[FIRE].Temperature);

    const int ice = scene.Place(ICEI, X + 1, Y);
    EXPECT_EQ(scene.Particle(ice).ctype, WATR);

    // The pressure has to be set before the glass is placed, because the glass copies the air
    // pressure at its pixel when it is created.
    scene.SetPressure(X + 8, Y, 1.5f);
    const int glass = scene.Place(GLAS, X + 8, Y);
    EXPECT_FLOAT_EQ(scene.Particle(glass).pavg1, 1.5f);

    const int photon = scene.Place(PHOT, X + 12, Y);
    EXPECT_EQ(scene.Particle(photon).ctype, 0x3FFFFFFF);
    // The direction varies, so only the length of the velocity can be compared.
    EXPECT_NEAR(std::hypot(scene.Particle(photon).vx, scene.Particle(photon).vy), 3.0f, 1e-4f);
    // Map entries hold the slot number above the low eight bits and the type within them, so
    // shifting by 8 recovers the slot. The zero in the other map shows that the photon is entered
    // only once.
    EXPECT_EQ(scene.sim.photonMap[Y][X + 12] >> 8, photon);
    EXPECT_EQ(scene.sim.particleMap[Y][X + 12], 0);

    const int coil = scene.Place(TESC, X + 16, Y, 500);
    // The variant sets the coil's tmp but is capped: a request for 500 gives 300.
    EXPECT_EQ(scene.Particle(coil).tmp, 300);

    const int bolt = scene.Place(LIGH, X + 20, Y, 80);
    // The requested 80 is capped at 55, and the temperature follows the capped value: 55 * 150 =
    // 8250, not 80 * 150.
    EXPECT_EQ(scene.Particle(bolt).life, 55);
    EXPECT_FLOAT_EQ(scene.Particle(bolt).temp, 55 * 150.0f);
    EXPECT_GE(scene.Particle(bolt).tmp, 0);
    EXPECT_LT(scene.Particle(bolt).tmp, 360);
}

TEST(Creation, EachElementStartsWithTheValuesItIsMadeWith)
{
    // A drawn value is given as the range of its draw.
    using Field = int ParticleRecord::*;
    // Pointers to members let one table check different fields of the record. Equal bounds in a
    // row stand for a fixed starting value.
    const Field life = &ParticleRecord::life, ctype = &ParticleRecord::ctype, tmp = &ParticleRecord::tmp,
                tmp2 = &ParticleRecord::tmp2;
    const struct
    {
        int type;
        Field field;
        int low, high;
    } cases[] = {
        {ACID, life, 75, 75},
        {CAUS, life, 75, 75},
        {COAL, life, 110, 110},
        {COAL, tmp, 50, 50},
        {FUSE, life, 50, 50},
        {FUSE, tmp, 50, 50},
        {FSEP, life, 50, 50},
        {EMBR, life, 50, 50},
        {BCOL, life, 110, 110},
        {DEUT, life, 10, 10},
        {PUMP, life, 10, 10},
        {GPMP, life, 10, 10},
        {PIPE, life, 60, 60},
        {PPIP, life, 60, 60},
        {FRZW, life, 100, 100},
        {VINE, tmp, 1, 1},
        {BIZR, ctype, 0x47FFFF, 0x47FFFF},
        {BIZRG, ctype, 0x47FFFF, 0x47FFFF},
        {BIZRS, ctype, 0x47FFFF, 0x47FFFF},
        {BRAY, life, 30, 30},
        {IGNT, life, 3, 3},
        {EXOT, life, 1000, 1000},
        {EXOT, tmp, 244, 244},
        {SOAP, tmp, -1, -1},
        {SOAP, tmp2, -1, -1},
        {MERC, tmp, 10, 10},
        {DTEC, tmp2, 2, 2},
        {TSNS, tmp2, 2, 2},
        {ELEC, life, 680, 680},
        {PROT, life, 680, 680},
        {TRON, life, 5, 5},
        {TRON, tmp2, 4, 4},
        {GRVT, tmp, 7, 7},
        {LAVA, life, 240, 359},
        {PLSM, life, 50, 199},
        {HFLM, life, 50, 199},
        {WARP, life, 70, 164},
        {SING, life, 60, 109},
        {QRTZ, tmp2, 0, 10},
        {PQRT, tmp2, 0, 10},
        {CLST, tmp, 0, 6},
        {CRMC, tmp2, 0, 4},
        {NEUT, life, 480, 959},
        {GRVT, life, 250, 449},
    };
    // One scene serves all the rows, so x moves on before each placement to reach a pixel that is
    // still empty. Elements listed twice get a new particle for each row.
    Scene scene;
    int x = 10;
    for (const auto& c : cases) {
        x += 3;
        const int i = scene.Place(c.type, x, Y);
        ASSERT_GE(i, 0) << c.type;
        EXPECT_GE(scene.Particle(i).*c.field, c.low) << c.type;
        EXPECT_LE(scene.Particle(i).*c.field, c.high) << c.type;
    }

    // Moving particles start at their speed in a drawn direction.
    const struct
    {
        int type;
        // For NEUT the bounds work out at about 1.008 and 2.008. The other elements have a fixed
        // speed, so their bounds coincide and only the small tolerance allows for rounding.
        float low, high;
    } speeds[] = {{ELEC, 2, 2}, {PROT, 2, 2}, {GRVT, 2, 2}, {NEUT, 128 * 0.007874016f, 255 * 0.007874016f}};
    for (const auto& s : speeds) {
        x += 3;
        const ParticleRecord& p = scene.Particle(scene.Place(s.type, x, Y));
        const float speed = std::hypot(p.vx, p.vy);
        EXPECT_GE(speed, s.low - 1e-4f) << s.type;
        EXPECT_LE(speed, s.high + 1e-4f) << s.type;
    }
    x += 3;
    // MORT is not given a drawn direction: it starts along x at exactly 2.
    EXPECT_FLOAT_EQ(scene.Particle(scene.Place(MORT, x, Y)).vx, 2.0f);
    for (const int virus : {VIRS, VRSS, VRSG}) {
        x += 3;
        EXPECT_FLOAT_EQ(scene.Particle(scene.Place(virus, x, Y)).pavg1, 250.0f) << virus;
    }
}

TEST(Creation, LightningStrikesAlongGravityWithSomeSpread)
{
    // tmp is the stroke's heading in degrees, y up: straight down is 270, spread by -20 to +19.
    for (const int mode : {GravityDown, 7}) {
        // Reseeding for each mode gives both loops the same repeatable sequence of draws.
        SeedRandom(7);
        Scene scene;
        // Mode 7 must give the same downward heading as GravityDown. The mode is read when the
        // bolt is created, so it has to be set before the first placement.
        scene.sim.gravityMode = mode;
        for (int k = 0; k < 20; ++k) {
            const int bolt = scene.Place(LIGH, 20 + 10 * k, Y);
            const int heading = scene.Particle(bolt).tmp;
            EXPECT_GE(heading, 250) << mode;
            EXPECT_LT(heading, 290) << mode;
        }
    }
}

// The shade is stored as a decoration colour, with a drawn alpha in the top byte and shifted red,
// green and blue below it.
TEST(Creation, PrettyPowderShadesEachGrain)
{
    SeedRandom(3);
    Scene scene;
    scene.sim.prettyPowder = 1;
    scene.sim.powderShade = 10;
    const int colour = scene.sim.elementTable[SAND].Colour;
    for (int k = 0; k < 50; ++k) {
        const int i = scene.Place(SAND, 10 + k, Y);
        const unsigned d = scene.Particle(i).dcolour;
        EXPECT_LT(d >> 24, 150u);
        const int shifts[] = {16, 8, 0};
        for (const int shift : shifts) {
            const int base = (colour >> shift) & 0xFF;
            const int channel = (d >> shift) & 0xFF;
            // Each channel lies from 22 below the element's own to 46 above it, clamped to a byte.
            // A base of 200 may become 178 to 246, and a base of 10 may become 0 to 56.
            const int low = std::max(0, base - 35 + 13);
            const int high = std::min(255, base - 35 + 13 + 68);
            EXPECT_GE(channel, low);
            EXPECT_LE(channel, high);
        }
    }
    // Water is no powder.
    EXPECT_EQ(scene.Particle(scene.Place(WATR, X, Y + 10)).dcolour, 0u);
}

// A spark is not a new particle: the conductor becomes SPRK in its own slot, and ctype remembers
// what it was. The call therefore returns the metal's slot although the pixel was occupied.
TEST(Creation, ASparkElectrifiesAnIdleConductor)
{
    for (const int legacy : {0, 1}) {
        Scene scene;
        scene.sim.legacyEnable = legacy;
        const int metal = scene.Place(METL, X, Y);
        scene.Particle(metal).temp = 300;
        EXPECT_EQ(scene.Place(SPRK, X, Y), metal);
        EXPECT_EQ(scene.Particle(metal).type, SPRK);
        EXPECT_EQ(scene.Particle(metal).life, 4);
        EXPECT_EQ(scene.Particle(metal).ctype, METL);
        // Sparking warms the conductor by 10 degrees, from 300 to 310, except in legacy mode,
        // where the temperature is left alone.
        EXPECT_FLOAT_EQ(scene.Particle(metal).temp, legacy ? 300.0f : 310.0f);
        EXPECT_EQ(scene.sim.particleMap[Y][X] & 0xFF, SPRK);

        // A spark already there, an insulator and empty space take no spark.
        EXPECT_EQ(scene.Place(SPRK, X, Y), -1);
        scene.Place(INSL, X + 1, Y);
        EXPECT_EQ(scene.Place(SPRK, X + 1, Y), -1);
        EXPECT_EQ(scene.Place(SPRK, X + 2, Y), -1);
        EXPECT_EQ(scene.Count(SPRK), 1);
    }
}

TEST(Creation, TheBrushFillsClonersAndDetectorsWithThePaintedElement)
{
    const struct
    {
        int occupant, painted, variant;
        // The variant of painted LIFE is stored in one of two ways. CLNE, for example, keeps LIFE
        // in ctype and the variant in tmp, whereas CONV packs both into ctype as variant << 8 |
        // LIFE and leaves tmp at 0.
        int ctype, tmp;
    } cases[] = {
        {CLNE, WATR, -1, WATR, 0}, {CLNE, LIFE, 5, LIFE, 5},  {CONV, LIFE, 5, 5 << 8 | LIFE, 0},
        {STOR, WATR, -1, WATR, 0}, {STOR, METL, -1, 0, 0}, // storage holds no solids
        {PCLN, PSCN, -1, 0, 0},                            // switches the cloner, not cloned
        {PCLN, DUST, -1, DUST, 0}, {CLNE, PCLN, -1, 0, 0}, // not carried
        {DTEC, LIFE, 7, LIFE, 7},  {DTEC, DTEC, -1, 0, 0},    {DRAY, LIFE, 7, 7 << 8 | LIFE, 0},
        {PSTN, FRME, -1, 0, 0},    {PSTN, DUST, -1, DUST, 0}, {CRAY, WATR, -1, WATR, 0},
        {STNE, WATR, -1, 0, 0},
    };
    for (const auto& c : cases) {
        Scene scene;
        const int i = scene.Place(c.occupant, X, Y);
        ASSERT_GE(i, 0);
        // The result is -1 even when the occupant took the element, because no particle was
        // created. Callers cannot tell from it whether the paint had any effect.
        EXPECT_EQ(scene.sim.PlaceParticle(Brush, X, Y, c.painted, c.variant), -1);
        EXPECT_EQ(scene.Particle(i).ctype, c.ctype) << c.occupant << " " << c.painted;
        EXPECT_EQ(scene.Particle(i).tmp, c.tmp) << c.occupant << " " << c.painted;
        EXPECT_EQ(scene.Particle(i).type, c.occupant);
    }
    Scene scene;
    const int ray = scene.Place(CRAY, X, Y);
    scene.sim.PlaceParticle(Brush, X, Y, LAVA, -1);
    // Painting a ray emitter also gives it the painted element's default temperature, not just its
    // type.
    EXPECT_FLOAT_EQ(scene.Particle(ray).temp, scene.sim.elementTable[LAVA].Temperature);
    // A spark takes a different path from other painted elements: it too ends up in ctype, but the
    // call returns the ray's slot instead of -1.
    EXPECT_EQ(scene.sim.PlaceParticle(Brush, X, Y, SPRK, -1), ray);
    EXPECT_EQ(scene.Particle(ray).ctype, SPRK);
}

// Conversion changes the type without resetting the record, so temp and tmp must survive. The
// entry has to leave one map and appear in the other, and the tallies must follow, or the old
// pixel would still point to a particle of another kind.
TEST(Creation, ConversionKeepsTheSlotAndMovesBetweenTheMaps)
{
    Scene scene;
    const int i = scene.Place(WATR, X, Y);
    scene.Particle(i).temp = 350;
    scene.Particle(i).tmp = 9;
    scene.sim.ConvertParticle(i, X, Y, PHOT);
    EXPECT_EQ(scene.Particle(i).type, PHOT);
    EXPECT_FLOAT_EQ(scene.Particle(i).temp, 350);
    EXPECT_EQ(scene.Particle(i).tmp, 9);
    EXPECT_EQ(scene.sim.particleMap[Y][X], 0);
    EXPECT_EQ(scene.sim.photonMap[Y][X] >> 8, i);
    EXPECT_EQ(scene.sim.elementTally[WATR], 0);
    EXPECT_EQ(scene.sim.elementTally[PHOT], 1);

    scene.sim.ConvertParticle(i, X, Y, STNE);
    EXPECT_EQ(scene.sim.photonMap[Y][X], 0);
    EXPECT_EQ(scene.sim.particleMap[Y][X], (i << 8) | STNE);

    // Out-of-range requests do nothing; an element this build lacks removes the particle.
    scene.sim.ConvertParticle(i, X, Y, 256);
    scene.sim.ConvertParticle(i, -1, Y, WATR);
    scene.sim.ConvertParticle(MaxParticles, X, Y, WATR);
    EXPECT_EQ(scene.Particle(i).type, STNE);
    scene.sim.ConvertParticle(i, X, Y, BRAN);
    EXPECT_EQ(scene.Particle(i).type, NONE);
    EXPECT_EQ(scene.TypeAt(X, Y), NONE);
}

// Placing a second player is simply refused, but a conversion starts from an existing particle.
// When the new type is not allowed, that particle is removed and does not stay behind as stone.
TEST(Creation, ConversionIntoASecondPlayerRemovesTheParticle)
{
    Scene scene;
    ASSERT_GE(scene.Place(STKM, X, Y), 0);
    const int stone = scene.Place(STNE, X + 20, Y);
    scene.sim.ConvertParticle(stone, X + 20, Y, STKM);
    EXPECT_EQ(scene.Particle(stone).type, NONE);
    EXPECT_EQ(scene.Count(STKM), 1);

    const int another = scene.Place(STNE, X + 30, Y);
    // The first player brought its own spawn point, so a further one is over the limit in the same
    // way.
    scene.sim.ConvertParticle(another, X + 30, Y, SPAWN);
    EXPECT_EQ(scene.Particle(another).type, NONE);
}

// Type 256 adds 0.03 to the pressure and makes no particle, hence the -1. The cell of the pixel
// and its neighbours to the right, below and diagonally between them are raised; the cell to the
// left is not.
TEST(Creation, APuffOfAirRaisesThePressureAroundThePixel)
{
    Scene scene;
    EXPECT_EQ(scene.sim.PlaceParticle(-1, X, Y, 256, -1), -1);
    for (const int dx : {0, CELL})
        for (const int dy : {0, CELL})
            EXPECT_FLOAT_EQ(scene.sim.PressureAt(X + dx, Y + dy), 0.03f);
    EXPECT_FLOAT_EQ(scene.sim.PressureAt(X - CELL, Y), 0.0f);

    // At the bottom-right corner only the pixel's own cell exists.
    scene.sim.PlaceParticle(-1, SimWidth - 1, SimHeight - 1, 256, -1);
    EXPECT_FLOAT_EQ(scene.sim.PressureAt(SimWidth - 1, SimHeight - 1), 0.03f);
}

} // namespace
