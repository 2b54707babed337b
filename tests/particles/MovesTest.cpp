/*
 * Carries out moves and checks what becomes of the particles, their map entries and what they run
 * into. Most tests call MoveParticle with a start pixel and an exact target. It returns 1 for a
 * move made, 0 when the mover is held back, swallowed or stored, and -1 when it is removed at the
 * border or for a bad target. TryMove is called directly where the odds of entering matter. The
 * last tests use EqualiseLiquid, whose results read the other way: 0 when the drop was moved, 1
 * when no place was found.
 */
#include "base/Random.h"
#include "elements/ElementIds.h"
#include "particles/Simulation.h"
#include "particles/SimulationTables.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace ElementId;

constexpr int X = 100;
constexpr int Y = 100;

TEST(Moves, AMoveWithinThePixelOnlyShiftsThePosition)
{
    Scene scene;
    const int i = scene.Place(SAND, X, Y);
    // The target still belongs to the start pixel, as 100.4 and 99.7 both round to 100. The map
    // entry must therefore stay as it is while the exact position changes.
    EXPECT_EQ(scene.sim.MoveParticle(i, X, Y, X + 0.4f, Y - 0.3f), 1);
    EXPECT_FLOAT_EQ(scene.Particle(i).x, X + 0.4f);
    EXPECT_FLOAT_EQ(scene.Particle(i).y, Y - 0.3f);
    EXPECT_EQ(scene.At(X, Y), i);
}

TEST(Moves, TheBorderKillsInVoidModeAndWrapsInLoopMode)
{
    {
        Scene scene;
        const int i = scene.Place(SAND, 5, Y);
        // Column 2 lies in the border, as the inner area begins at column 4. The particle must
        // vanish from its record and from the map alike.
        EXPECT_EQ(scene.sim.MoveParticle(i, 5, Y, 2.0f, Y), -1);
        EXPECT_EQ(scene.Particle(i).type, 0);
        EXPECT_EQ(scene.At(5, Y), -1);
    }
    {
        Scene scene;
        scene.sim.edgeMode = EdgeLoop;
        const int i = scene.Place(SAND, 5, Y);
        // The inner area spans columns 4 to 607, so wrapping adds its width of 604: 2 + 604 = 606.
        EXPECT_EQ(scene.sim.MoveParticle(i, 5, Y, 2.0f, Y), 1);
        EXPECT_FLOAT_EQ(scene.Particle(i).x, 606.0f);
        EXPECT_EQ(scene.At(606, Y), i);
        EXPECT_EQ(scene.At(5, Y), -1);

        // Rows wrap by the inner height, 4 to 379 or 376 rows: 381 - 376 = 5.
        EXPECT_EQ(scene.sim.MoveParticle(i, 606, Y, 606.0f, 381.0f), 1);
        EXPECT_FLOAT_EQ(scene.Particle(i).y, 5.0f);
    }
}

TEST(Moves, ADestinationThatIsNotANumberRemovesTheParticle)
{
    for (int edgeMode : {EdgeVoid, EdgeLoop}) {
        for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
            Scene scene;
            scene.sim.edgeMode = edgeMode;
            const int i = scene.Place(SAND, X, Y);
            // A bystander at column 0 of the same row, which must not be disturbed when the bad
            // coordinate is handled.
            const int neighbour = scene.Place(WATR, 0, Y);
            EXPECT_EQ(scene.sim.MoveParticle(i, X, Y, bad, Y), -1);
            EXPECT_EQ(scene.Particle(i).type, 0);
            EXPECT_EQ(scene.At(X, Y), -1);
            EXPECT_FLOAT_EQ(scene.Particle(neighbour).x, 0.0f);
        }
    }
}

TEST(Moves, ALighterOccupantTakesTheMoversPlaceKeepingItsFraction)
{
    Scene scene;
    const int water = scene.Place(WATR, X, Y);
    const int oil = scene.Place(OIL, X, Y + 1);
    // The swap shifts the oil by whole pixels, here one row up, so it goes from (100.3, 101) to
    // (100.3, 100) and keeps its 0.3.
    scene.Particle(oil).x = X + 0.3f;
    EXPECT_EQ(scene.sim.MoveParticle(water, X, Y, X, Y + 1), 1);
    EXPECT_EQ(scene.At(X, Y), oil);
    EXPECT_EQ(scene.At(X, Y + 1), water);
    EXPECT_FLOAT_EQ(scene.Particle(oil).x, X + 0.3f);
    EXPECT_FLOAT_EQ(scene.Particle(oil).y, static_cast<float>(Y));
}

TEST(Moves, HolesAndVoidsSwallowWhatMovesIntoThem)
{
    const struct
    {
        int occupant;
        int mover;
        // Being refused and being swallowed are told apart by the mover's type, which becomes 0
        // when it is swallowed. PVOD refuses even the WATR it is set to take, because nothing here
        // powers it.
        bool swallowed;
    } cases[] = {
        {VOID, WATR, true},  {VOID, SAND, false}, {PVOD, WATR, false}, {BHOL, SAND, true}, {NBHL, WATR, true},
        {WHOL, SAND, false}, {WHOL, ANAR, true},  {DEUT, ELEC, true},  {VIBR, PHOT, true}, {DEUT, SAND, false},
    };
    for (const auto& c : cases) {
        Scene scene;
        const int hole = scene.Place(c.occupant, X + 1, Y);
        // Voids here take water only.
        scene.Particle(hole).ctype = (c.occupant == VOID || c.occupant == PVOD) ? WATR : scene.Particle(hole).ctype;
        const int i = scene.sim.PlaceParticle(-3, X, Y, c.mover, -1);
        const int result = scene.sim.MoveParticle(i, X, Y, X + 1, Y);
        EXPECT_EQ(scene.Particle(i).type == 0, c.swallowed) << c.mover << " into " << c.occupant;
        if (c.swallowed) {
            // A swallowed particle gives 0, not the -1 of one lost at the border, so a caller
            // cannot tell from 0 alone that the particle still exists.
            EXPECT_EQ(result, 0);
        }
        EXPECT_EQ(scene.Particle(hole).type, c.occupant);
    }
}

TEST(Moves, AVacuumWarmsByHalfTheTemperatureOfWhatItSwallows)
{
    Scene scene;
    const int hole = scene.Place(BHOL, X + 1, Y);
    scene.Particle(hole).temp = 300.0f;
    const int sand = scene.Place(SAND, X, Y);
    scene.Particle(sand).temp = 500.0f;
    scene.sim.MoveParticle(sand, X, Y, X + 1, Y);
    // 300 + 500 / 2 = 550.
    EXPECT_FLOAT_EQ(scene.Particle(hole).temp, 550.0f);

    // Legacy mode swallows without warming.
    const int more = scene.Place(SAND, X, Y);
    // Switched on only now, so that the first grain warms the hole and the second leaves it at
    // 550.
    scene.sim.legacyEnable = 1;
    scene.sim.MoveParticle(more, X, Y, X + 1, Y);
    EXPECT_EQ(scene.Particle(more).type, 0);
    EXPECT_FLOAT_EQ(scene.Particle(hole).temp, 550.0f);
}

TEST(Moves, EnergyParticlesChangeWithWhatTheyPassOver)
{
    const struct
    {
        int mover;
        int occupant;
        // Decides the INVIS rows for PHOT: at 3 the photon turns into NEUT, at 5 it passes
        // unchanged.
        float pressure;
        int becomes;
    } cases[] = {
        {PHOT, INVIS, 3.0f, NEUT}, {PHOT, INVIS, 5.0f, PHOT}, {PHOT, BIZR, 0, ELEC},  {PHOT, GPMP, 0, GRVT},
        {PHOT, H2, 0, PROT},       {ELEC, GLOW, 0, PHOT},     {PROT, INVIS, 0, NEUT},
    };
    for (const auto& c : cases) {
        Scene scene;
        const int occupant = scene.Place(c.occupant, X + 1, Y);
        if (c.occupant == GPMP)
            scene.Particle(occupant).life = 0;
        // Set at the occupant's pixel, since that is where the change is decided, not at the
        // mover's start.
        scene.SetPressure(X + 1, Y, c.pressure);
        const int i = scene.Place(c.mover, X, Y);
        ASSERT_GE(i, 0);
        EXPECT_EQ(scene.sim.MoveParticle(i, X, Y, X + 1, Y), 1) << c.mover << " over " << c.occupant;
        EXPECT_EQ(scene.Particle(i).type, c.becomes) << c.mover << " over " << c.occupant;
        // Hydrogen is the exception: the check looks at the start pixel, where an electron
        // appears, and not at whether the occupant is still there.
        if (c.occupant == H2) {
            EXPECT_EQ(scene.TypeAt(X, Y), ELEC) << "the hydrogen leaves an electron where the photon was";
        } else {
            EXPECT_EQ(scene.TypeAt(X + 1, Y), c.occupant);
        }
    }
}

TEST(Moves, PhotonsEnterBrightMetalAtEvenOddsAndLeaveItFreely)
{
    Scene scene;
    SeedRandom(7);
    scene.Place(BMTL, X + 1, Y);
    const int photon = scene.Place(PHOT, X, Y);
    int entered = 0;
    for (int attempt = 0; attempt < 1000; attempt++)
        entered += scene.sim.TryMove(photon, X, Y, X + 1, Y);
    // Even odds give about 500 entries in 1000 with a standard deviation near 16, so the limits
    // lie some five deviations away on either side.
    EXPECT_GT(entered, 420);
    EXPECT_LT(entered, 580);

    // With bright metal under the photon as well, the draw no longer applies. At even odds, twenty
    // successes in a row would happen about once in a million runs.
    scene.Place(BMTL, X, Y);
    for (int attempt = 0; attempt < 20; attempt++)
        EXPECT_EQ(scene.sim.TryMove(photon, X, Y, X + 1, Y), 1);
}

TEST(Moves, EnergyRunningIntoAnInputPortalIsStoredUntilTheChannelIsFull)
{
    Scene scene;
    const int portal = scene.Place(PRTI, X + 1, Y);
    scene.Particle(portal).temp = 295.15f;
    // The channel of 295.15 K is 3; a particle arriving from the left is filed under the direction (-1, 0).
    constexpr int Channel = 3;
    constexpr int Direction = 7;
    auto send = [&] {
        const int photon = scene.Place(PHOT, X, Y);
        scene.Particle(photon).temp = 295.15f;
        // The result is 0 whether the portal stores the photon or turns it away, so the callers
        // look at the photon's type to tell which happened.
        EXPECT_EQ(scene.sim.MoveParticle(photon, X, Y, X + 1, Y), 0);
        return photon;
    };

    const int first = send();
    EXPECT_EQ(scene.Particle(first).type, 0);
    EXPECT_EQ(scene.Particle(portal).tmp, Channel);
    EXPECT_EQ(scene.sim.portalStore[Channel][Direction][0].type, PHOT);

    // Starts at 1 because the first photon already sits in slot 0. Setting the type is enough to
    // make a slot count as taken.
    for (int slot = 1; slot < Simulation::PortalSlots; slot++)
        scene.sim.portalStore[Channel][Direction][slot].type = PHOT;
    // Clears the start pixel's entry in the photon map before another photon is placed there.
    scene.sim.photonMap[Y][X] = 0;
    const int late = send();
    EXPECT_EQ(scene.Particle(late).type, PHOT);
}

TEST(Moves, AnUnpoweredElectricHoleKeepsWhatFlowsIn)
{
    Scene scene;
    // Column 41 lies in the cell of columns 40 to 43, and hx - 2 = 39 lies in the cell before it,
    // so the moves below cross the edge of the hole.
    const int hx = 41;
    scene.sim.wallMap[Y / CELL][hx / CELL] = WallId::EHole;
    const int water = scene.Place(WATR, hx - 2, Y);
    EXPECT_EQ(scene.sim.MoveParticle(water, hx - 2, Y, hx, Y), 1);
    EXPECT_EQ(scene.sim.MoveParticle(water, hx, Y, hx - 2, Y), 0);
    EXPECT_EQ(scene.At(hx, Y), water);

    // The same move out succeeds once the cell has power, which shows that the missing power was
    // what held the water.
    scene.sim.powerMap[Y / CELL][hx / CELL] = 16;
    EXPECT_EQ(scene.sim.MoveParticle(water, hx, Y, hx - 2, Y), 1);
}

// Water in a U of two arms joined at the bottom: the left arm is filled to row 60, the right one to row 80, and
// diamond closes the inside of the bend.
struct UTube
{
    Scene scene;
    static constexpr int Left = 50;
    static constexpr int Right = 60;
    static constexpr int Bottom = 100;

    UTube()
    {
        for (int y = 60; y <= Bottom; y++)
            scene.Place(WATR, Left, y);
        for (int y = 80; y <= Bottom; y++)
            scene.Place(WATR, Right, y);
        // Without the diamond, the pixels in row 99 would be free places next to the connecting
        // water and lower than the left arm's surface, so a drop could settle there instead of in
        // the right arm.
        for (int x = Left + 1; x < Right; x++) {
            scene.Place(WATR, x, Bottom);
            scene.Place(DMND, x, Bottom - 1);
        }
    }

    // Starts a search at the particle in (x, y), which must exist, with its own row as the level
    // to beat. The particle's current visited mark is passed along, so searches can follow one
    // another without a reset.
    int Equalise(int x, int y)
    {
        const int i = scene.At(x, y);
        return scene.sim.EqualiseLiquid(x, y, i, y, static_cast<int>(scene.Particle(i).flags & FlagVisited));
    }
};

TEST(Moves, EqualisationMovesSurfaceWaterDownToTheLowerArm)
{
    UTube tube;
    const int i = tube.scene.At(UTube::Left, 60);
    EXPECT_EQ(tube.Equalise(UTube::Left, 60), 0);
    // Row 79 is the free pixel just above the right arm's surface at row 80, and lower than the
    // start at row 60.
    EXPECT_EQ(tube.scene.At(UTube::Right, 79), i);
    EXPECT_FLOAT_EQ(tube.scene.Particle(i).x, static_cast<float>(UTube::Right));
    EXPECT_FLOAT_EQ(tube.scene.Particle(i).y, 79.0f);
    EXPECT_EQ(tube.scene.At(UTube::Left, 60), -1);

    // The next search starts from the particles' own marks and needs no clearing.
    const int next = tube.scene.At(UTube::Left, 61);
    EXPECT_EQ(tube.Equalise(UTube::Left, 61), 0);
    EXPECT_EQ(tube.scene.At(UTube::Right, 78), next);
}

TEST(Moves, EqualisationFindsNoPlaceLowerThanTheStart)
{
    UTube tube;
    // The free pixels above the arms are in rows 79 and 59, both higher than a start in row 80 or
    // 100, so the water has to stay.
    EXPECT_EQ(tube.Equalise(UTube::Right, 80), 1);
    EXPECT_EQ(tube.Equalise(55, UTube::Bottom), 1);
    EXPECT_EQ(tube.scene.TypeAt(UTube::Right, 79), 0);
    EXPECT_EQ(tube.scene.TypeAt(UTube::Left, 59), 0);
}

TEST(Moves, EqualisationSearchesAVeryLongChannelWithoutRunningOutOfStack)
{
    // A serpentine channel of water columns between diamond walls that open alternately at the bottom and the
    // top: the search goes down and up some three hundred columns, a hundred thousand runs deep.
    Scene scene;
    for (int x = 5; x <= 601; x++) {
        const int k = (x - 6) / 2;
        for (int y = 5; y <= 378; y++) {
            // Even columns are walls with a single opening: column 6 has k = 0 and opens at row
            // 378, column 8 has k = 1 and opens at row 5. Water fills the odd columns and the
            // openings.
            const bool wall = x % 2 == 0 && !(k % 2 == 0 ? y == 378 : y == 5);
            ASSERT_GE(scene.Place(wall ? DMND : WATR, x, y), 0);
        }
    }
    const int i = scene.At(5, 5);
    auto equalise = [&] {
        // The flag is read afresh for each call, because the search before may have changed the
        // mark.
        return scene.sim.EqualiseLiquid(5, 5, i, 5, static_cast<int>(scene.Particle(i).flags & FlagVisited));
    };
    EXPECT_EQ(equalise(), 1);

    // An empty pixel in the last column but one, which the channel enters from below.
    scene.sim.RemoveParticle(scene.At(599, 200));
    // Row 200 is lower than the start in row 5, so the search now succeeds, but only after
    // following the channel through nearly all its columns.
    EXPECT_EQ(equalise(), 0);
    EXPECT_EQ(scene.At(599, 200), i);
}

} // namespace
