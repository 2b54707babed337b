/*
 * Asks the simulation what would happen if a mover entered a pixel, without making the move: it is
 * blocked, it swaps places, or it passes over what is there. Most tests run a table of cases, each
 * in a Scene of its own, so that no particle, wall or pressure carries over to the next. The state
 * a rule depends on is written straight into particle records and the wall and power maps before
 * the question is put. The last two tests turn to TypeBetween, which looks for an element halfway
 * between two particles.
 */
#include "elements/ElementIds.h"
#include "particles/Simulation.h"
#include "particles/SimulationTables.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

namespace {

using namespace ElementId;

constexpr int X = 100;
constexpr int Y = 100;

TEST(MoveRules, HeavierMoversDisplaceLighterOnesAndNothingDisplacesGelOrConcrete)
{
    // The order of a pair matters: WATR swaps with OIL, but OIL into WATR is blocked. An empty
    // pixel is no free pass either, as SPRK is refused there and STKM passes over where SAND
    // swaps.
    const struct
    {
        int mover;
        int occupant; // 0: the pixel is empty
        int outcome;
    } cases[] = {
        {WATR, OIL, Simulation::MoveSwap},     {OIL, WATR, Simulation::MoveBlocked},
        {STNE, GEL, Simulation::MoveBlocked},  {STNE, CNCT, Simulation::MoveBlocked},
        {SAND, 0, Simulation::MoveSwap},       {PHOT, 0, Simulation::MoveSwap},
        {SPRK, 0, Simulation::MoveBlocked},    {STKM, 0, Simulation::MoveOver},
        {STKM2, 0, Simulation::MoveOver},      {FIGH, 0, Simulation::MoveOver},
        {PROT, 0, Simulation::MoveOver},       {GRVT, 0, Simulation::MoveOver},
        {STKM, WATR, Simulation::MoveOver},    {STKM, STNE, Simulation::MoveBlocked},
        {PHOT, GLAS, Simulation::MoveOver},    {PHOT, STNE, Simulation::MoveBlocked},
        {SAND, BHOL, Simulation::MoveSwap},    {NEUT, WATR, Simulation::MoveOver},
        {DEST, DMND, Simulation::MoveBlocked},
    };
    for (const auto& c : cases) {
        Scene scene;
        // A failed placement would leave the pixel empty and turn the case into a different one,
        // so it ends the test before the outcome is asked for.
        if (c.occupant) {
            ASSERT_GE(scene.Place(c.occupant, X, Y), 0);
        }
        EXPECT_EQ(scene.sim.MoveOutcome(c.mover, X, Y, nullptr), c.outcome)
            << "mover " << c.mover << " into " << c.occupant;
    }
}

TEST(MoveRules, VoidTakesOnlyItsChosenElementOrEverythingButIt)
{
    const struct
    {
        // With ctype WATR, tmp 0 admits WATR and blocks SAND, and tmp 1 turns this round.
        int tmp;
        int mover;
        int outcome;
    } cases[] = {
        {0, WATR, Simulation::MoveSwap},
        {0, SAND, Simulation::MoveBlocked},
        {1, WATR, Simulation::MoveBlocked},
        {1, SAND, Simulation::MoveSwap},
    };
    for (const auto& c : cases) {
        Scene scene;
        const int hole = scene.Place(VOID, X, Y);
        scene.Particle(hole).ctype = WATR;
        scene.Particle(hole).tmp = c.tmp;
        EXPECT_EQ(scene.sim.MoveOutcome(c.mover, X, Y, nullptr), c.outcome) << "tmp " << c.tmp << " mover " << c.mover;
    }
}

TEST(MoveRules, PoweredVoidActsAsVoidAndUnpoweredBlocks)
{
    Scene scene;
    const int hole = scene.Place(PVOD, X, Y);
    EXPECT_EQ(scene.sim.MoveOutcome(SAND, X, Y, nullptr), Simulation::MoveBlocked);
    // A life of 10 counts as powered. The record is changed in place, so the two questions differ
    // in nothing else.
    scene.Particle(hole).life = 10;
    EXPECT_EQ(scene.sim.MoveOutcome(SAND, X, Y, nullptr), Simulation::MoveSwap);
}

TEST(MoveRules, InvisibleMatterLetsParticlesThroughOnlyUnderStrongPressure)
{
    const struct
    {
        int mover;
        // The size of the pressure counts, not its sign: SAND is blocked at 3 but passes at 5 and
        // at -5. The other movers here pass even at 0.
        float pressure;
        int outcome;
    } cases[] = {
        {SAND, 3.0f, Simulation::MoveBlocked}, {SAND, 5.0f, Simulation::MoveOver}, {SAND, -5.0f, Simulation::MoveOver},
        {PHOT, 0.0f, Simulation::MoveOver},    {NEUT, 0.0f, Simulation::MoveOver}, {PROT, 0.0f, Simulation::MoveOver},
        {GRVT, 0.0f, Simulation::MoveOver},
    };
    for (const auto& c : cases) {
        Scene scene;
        scene.Place(INVIS, X, Y);
        scene.SetPressure(X, Y, c.pressure);
        EXPECT_EQ(scene.sim.MoveOutcome(c.mover, X, Y, nullptr), c.outcome)
            << "mover " << c.mover << " at pressure " << c.pressure;
    }
}

TEST(MoveRules, TheOccupantIsReportedByTheParticlesOwnType)
{
    Scene scene;
    const int i = scene.Place(OIL, X, Y);
    // A conversion that left the map's type byte behind.
    scene.Particle(i).type = GEL;
    // The map still says OIL, with which WATR would swap, while the record says GEL, which blocks
    // it. A blocked move and an entry built from GEL show that the record decides.
    unsigned occupant = 0;
    EXPECT_EQ(scene.sim.MoveOutcome(WATR, X, Y, &occupant), Simulation::MoveBlocked);
    EXPECT_EQ(occupant, static_cast<unsigned>(MapEntry(i, GEL)));
}

TEST(MoveRules, WallsKeepOutWhatTheyAreNotMadeFor)
{
    const struct
    {
        int wall;
        // Makes a difference in the EWall rows: SAND is blocked at 0 and let through at 16.
        int power;
        int type;
        bool blocks;
    } cases[] = {
        {WallId::Wall, 0, WATR, true},   {WallId::Conductive, 0, PHOT, true},  {WallId::AirOnly, 0, O2, true},
        {WallId::EWall, 0, SAND, true},  {WallId::EWall, 16, SAND, false},     {WallId::Liquid, 0, WATR, false},
        {WallId::Liquid, 0, SAND, true}, {WallId::Powder, 0, SAND, false},     {WallId::Powder, 0, WATR, true},
        {WallId::Gas, 0, O2, false},     {WallId::Gas, 0, WATR, true},         {WallId::Energy, 0, PHOT, false},
        {WallId::Energy, 0, SAND, true}, {WallId::Streamline, 0, SAND, false}, {WallId::Fan, 0, WATR, false},
        {WallId::Erase, 0, WATR, false},
    };
    for (const auto& c : cases) {
        Scene scene;
        // Both maps hold one entry per cell, row first, so the pixel coordinates are divided by
        // CELL.
        scene.sim.wallMap[Y / CELL][X / CELL] = static_cast<unsigned char>(c.wall);
        scene.sim.powerMap[Y / CELL][X / CELL] = static_cast<unsigned char>(c.power);
        EXPECT_EQ(scene.sim.WallBlocks(X, Y, c.type), c.blocks) << "wall " << c.wall << " type " << c.type;
        // A wall that blocks must also block the full outcome. The reverse is not asserted,
        // because the occupant's rules still apply where the wall lets a type in.
        if (c.blocks) {
            EXPECT_EQ(scene.sim.MoveOutcome(c.type, X, Y, nullptr), Simulation::MoveBlocked);
        }
    }
}

TEST(MoveRules, AnUnpoweredElectricHoleHoldsWhatIsNotSolid)
{
    Scene scene;
    scene.sim.wallMap[Y / CELL][X / CELL] = WallId::EHole;
    scene.Place(WATR, X, Y);
    EXPECT_EQ(scene.sim.MoveOutcome(WATR, X, Y, nullptr), Simulation::MoveOver);
    // An empty pixel of the same cell: cells are four pixels wide, so 100 to 103 share one. WATR
    // passes over here instead of swapping, while METL swaps as usual.
    EXPECT_EQ(scene.sim.MoveOutcome(WATR, X + 1, Y, nullptr), Simulation::MoveOver);
    EXPECT_EQ(scene.sim.MoveOutcome(METL, X + 1, Y, nullptr), Simulation::MoveSwap);

    // Power brings the ordinary rules back: WATR cannot enter a pixel that holds WATR, and it
    // swaps into the empty one.
    scene.sim.powerMap[Y / CELL][X / CELL] = 16;
    EXPECT_EQ(scene.sim.MoveOutcome(WATR, X, Y, nullptr), Simulation::MoveBlocked);
    EXPECT_EQ(scene.sim.MoveOutcome(WATR, X + 1, Y, nullptr), Simulation::MoveSwap);
}

TEST(MoveRules, InBoundsOutcomeRefusesPixelsOutsideTheField)
{
    Scene scene;
    // The starting value reveals a write: a refused pixel leaves it untouched, while an empty
    // pixel inside the field sets it to 0.
    unsigned occupant = 12345;
    EXPECT_EQ(scene.sim.MoveOutcomeInBounds(WATR, -1, Y, &occupant), Simulation::MoveBlocked);
    EXPECT_EQ(scene.sim.MoveOutcomeInBounds(WATR, X, SimHeight, &occupant), Simulation::MoveBlocked);
    EXPECT_EQ(occupant, 12345u);
    EXPECT_EQ(scene.sim.MoveOutcomeInBounds(WATR, X, Y, &occupant), Simulation::MoveSwap);
    EXPECT_EQ(occupant, 0u);
}

TEST(MoveRules, TypeBetweenLooksAtTheMidpoint)
{
    Scene scene;
    const int a = scene.Place(METL, 10, 5);
    const int b = scene.Place(METL, 13, 5);
    scene.Particle(a).x = 10.4f;
    scene.Particle(b).x = 13.4f;
    // Insulation is looked for at the midpoint of the two pixels, (10 + 13) / 2.
    scene.Place(INSL, 11, 5);
    // Stays in place when the one at 11 is removed, so the 0 that follows proves that column 12
    // does not count for insulation.
    scene.Place(INSL, 12, 5);
    EXPECT_EQ(scene.sim.TypeBetween(a, b, INSL), INSL);
    scene.sim.RemoveParticle(scene.At(11, 5));
    EXPECT_EQ(scene.sim.TypeBetween(a, b, INSL), 0);

    // Any other element at (int)((10.4 + 13.4 + 1) / 2) = 12.
    EXPECT_EQ(scene.sim.TypeBetween(a, b, PSCN), 0);
    scene.sim.RemoveParticle(scene.At(12, 5));
    scene.Place(PSCN, 12, 5);
    EXPECT_EQ(scene.sim.TypeBetween(a, b, PSCN), PSCN);
    EXPECT_EQ(scene.sim.TypeBetween(a, b, NSCN), 0);
}

TEST(MoveRules, NothingLiesBetweenParticlesBeyondTheField)
{
    Scene scene;
    const int a = scene.Place(METL, 10, 5);
    const int b = scene.Place(METL, 12, 5);
    // Moves the records only, not their map entries. The midpoint row is now negative and has no
    // map entry to read; INSL and METL are both asked for because their midpoints are worked out
    // differently.
    scene.Particle(a).y = -40.0f;
    scene.Particle(b).y = -40.0f;
    EXPECT_EQ(scene.sim.TypeBetween(a, b, INSL), 0);
    EXPECT_EQ(scene.sim.TypeBetween(a, b, METL), 0);
}

} // namespace
