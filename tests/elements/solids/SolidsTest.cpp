/*
 * Checks solids whose rules depend on their surroundings: goo, ice, breakable metal, glass, coal,
 * iron, gold, ceramic, brick and titanium. A typical test places one particle with its neighbours,
 * sets pressure or temperature, calls the behaviour once or up to a limit, and compares types and
 * fields. Some rules depend on the slot number, so a helper fills slots beforehand; others depend
 * on chance, so the generator is seeded last, just before the calls. Where the change of pressure
 * between frames or the air map matters, whole frames are run.
 */
#include "base/Random.h"
#include "elements/ElementStep.h"
#include "particles/AirField.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

// Fills slots with diamond far away, so that the next particle placed gets the given slot.
void SkipToSlot(Scene& scene, int slot)
{
    // The loop watches the head of the free list, and k only picks free pixels, 500 to a row. It
    // needs a fresh scene in which slots are handed out in order, so callers that need an exact
    // slot should check it.
    for (int k = 0; scene.sim.freeListHead < slot; k++)
        scene.Place(DMND, 10 + k % 500, 300 + k / 500);
}

} // namespace

// Slots 0, 20 and 40 react and 1 and 30 do not. The call returns 1 when the goo has changed and 0
// when it has not.
TEST(Goo, WaterTurnsOnlyEveryTwentiethSlotIntoPlant)
{
    for (const int slot : {0, 1, 20, 30, 40}) {
        SCOPED_TRACE(slot);
        Scene scene;
        SkipToSlot(scene, slot);
        const int goo = scene.Place(GOO, 100, 100);
        ASSERT_EQ(goo, slot);
        scene.Place(WATR, 101, 101);

        const int result = Behave(scene, goo);

        EXPECT_EQ(scene.Particle(goo).type, slot % 20 == 0 ? PLNT : GOO);
        EXPECT_EQ(result, slot % 20 == 0 ? 1 : 0);
    }
}

TEST(Goo, PressureSetsItDriftingWithTheAirForAWhile)
{
    Scene scene;
    const int goo = scene.Place(GOO, 100, 100);
    // The air moves from the start, yet the first call leaves the goo still: it takes pressure to
    // set it off.
    scene.sim.VelocityXAt(100, 100) = 2;

    Behave(scene, goo);
    EXPECT_EQ(scene.Particle(goo).life, 0);
    EXPECT_EQ(scene.Particle(goo).vx, 0);

    scene.SetPressure(100, 100, 1.5f);
    Behave(scene, goo);
    EXPECT_GE(scene.Particle(goo).life, 300);
    EXPECT_LE(scene.Particle(goo).life, 379);
    // Each call adds a tenth of the air speed: 2 gives 0.2, and the next call brings it to 0.4. A
    // positive life is what keeps the goo drifting after the pressure has gone.
    EXPECT_FLOAT_EQ(scene.Particle(goo).vx, 0.2f);

    // Once deforming it drifts whatever the pressure.
    scene.SetPressure(100, 100, 0);
    Behave(scene, goo);
    EXPECT_FLOAT_EQ(scene.Particle(goo).vx, 0.4f);
}

// Each call cools by one kelvin. From 0.5 that would give -0.5, so the value is held at 0, and the
// fourth call shows that it stays there.
TEST(Icei, IceFromFreezePowderKeepsCoolingDownToAbsoluteZero)
{
    Scene scene;
    const int ice = scene.Place(ICEI, 100, 100);
    scene.Particle(ice).ctype = FRZW;
    scene.Particle(ice).temp = 2.5f;

    for (const float expected : {1.5f, 0.5f, 0.0f, 0.0f}) {
        Behave(scene, ice);
        EXPECT_FLOAT_EQ(scene.Particle(ice).temp, expected);
    }
}

// The temperatures lie on either side of 252.05 K. Above it the ice and the salt both become salt
// water; below it neither changes, even after 3000 calls.
TEST(Icei, SaltMeltsIceOnlyAboveTheSaltWaterFreezingPoint)
{
    for (const float kelvin : {250.0f, 255.0f}) {
        SCOPED_TRACE(kelvin);
        Scene scene;
        SeedRandom(1);
        const int ice = scene.Place(ICEI, 100, 100);
        const int salt = scene.Place(SALT, 99, 100);
        scene.Particle(ice).temp = kelvin;

        BehaveUntilChanged(scene, ice, 3000);

        const int expected = kelvin > 252.05f ? SLTW : ICEI;
        EXPECT_EQ(scene.Particle(ice).type, expected);
        EXPECT_EQ(scene.Particle(salt).type, expected == SLTW ? SLTW : SALT);
    }
}

TEST(Icei, IceFreezesFreezePowderIntoCoolingIce)
{
    Scene scene;
    SeedRandom(1);
    const int ice = scene.Place(ICEI, 100, 100);
    const int powder = scene.Place(FRZZ, 100, 101);

    for (int call = 0; call < 3000 && scene.Particle(powder).type == FRZZ; call++)
        Behave(scene, ice);

    EXPECT_EQ(scene.Particle(powder).type, ICEI);
    // This ctype is what makes the new ice cool itself further. The ice that caused the freezing
    // keeps water as its own.
    EXPECT_EQ(scene.Particle(powder).ctype, FRZW);
    EXPECT_EQ(scene.Particle(ice).ctype, WATR);
}

namespace {

// Breakable metal of the given strength ringed by metal, with the generator seeded so that some of the ring gives
// way in the first call.
int MetalInARing(Scene& scene, int strength)
{
    // The ring is metal in the left column and iron elsewhere, so both kinds that can be turned
    // are present.
    const int metal = scene.Place(BMTL, 100, 100);
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if (dx || dy)
                scene.Place(dx < 0 ? METL : IRON, 100 + dx, 100 + dy);
    scene.Particle(metal).tmp = strength;
    // Tries seeds until one of the first eight draws, one for each neighbour, is a hit at one in a
    // hundred. The loop has no limit and ends at the first such seed.
    for (unsigned seed = 1;; seed++) {
        SeedRandom(seed);
        bool hit = false;
        for (int k = 0; k < 8 && !hit; k++)
            hit = RandomInt() % 100 == 0;
        if (hit) {
            // The search has used up draws, so the generator is set back to replay them. The
            // caller must not draw a number or place anything between this and the behaviour call.
            SeedRandom(seed);
            return metal;
        }
    }
}

} // namespace

// Strength 10 keeps 9 and passes on 5 to 9, so what spreads is weaker than its source. At 5 both
// sides drop straight to 1, the strength at which the metal crumbles instead of spreading.
TEST(Bmtl, BreakableMetalSpreadsIntoMetalAndIronWithLessStrength)
{
    const struct
    {
        int strength;
        int kept;        // the spreading metal's strength afterwards
        int least, most; // what the metal it spread into gets
    } cases[] = {{10, 9, 5, 9}, {5, 1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strength);
        Scene scene;
        const int metal = MetalInARing(scene, c.strength);

        Behave(scene, metal);

        EXPECT_EQ(scene.Particle(metal).tmp, c.kept);
        ASSERT_GT(scene.Count(BMTL), 1);
        for (int k = 0; k <= scene.sim.lastParticleIndex; k++) {
            if (k != metal && scene.Particle(k).type == BMTL) {
                EXPECT_GE(scene.Particle(k).tmp, c.least);
                EXPECT_LE(scene.Particle(k).tmp, c.most);
            }
        }
    }
}

TEST(Bmtl, AtStrengthOneItCrumblesIntoBrokenMetal)
{
    Scene scene;
    SeedRandom(2);
    const int metal = scene.Place(BMTL, 100, 100);
    scene.Place(METL, 101, 100);
    scene.Particle(metal).tmp = 1;

    // The helper returns the number of calls made, so reaching the limit means that nothing
    // changed.
    ASSERT_LT(BehaveUntilChanged(scene, metal, 20000), 20000);

    EXPECT_EQ(scene.Particle(metal).type, BRMT);
    EXPECT_EQ(scene.Particle(metal).tmp, 0);
    // The neighbouring metal is still there: at strength 1 the reaction no longer spreads.
    EXPECT_EQ(scene.Count(METL), 1);
}

// Breakable metal placed without a strength is at rest, so metal beside it sets nothing off in
// 2000 calls.
TEST(Bmtl, SettledMetalNeverChanges)
{
    Scene scene;
    const int metal = scene.Place(BMTL, 100, 100);
    scene.Place(METL, 101, 100);
    for (int call = 0; call < 2000; call++)
        Behave(scene, metal);
    EXPECT_EQ(scene.Particle(metal).type, BMTL);
    EXPECT_EQ(scene.Count(METL), 1);
}

TEST(Glas, ShattersOnASuddenPressureStepButNotOnASlowRise)
{
    const struct
    {
        float step; // pressure change per frame
        bool breaks;
    } cases[] = {{0.3f, true}, {-0.3f, true}, {0.2f, false}, {-0.2f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        Scene scene;
        const int glass = scene.Place(GLAS, 100, 100);
        // The pressure grows by the same step each frame, so the glass meets a constant change. At
        // 0.2 it reaches 2.0 after ten frames and still holds, which shows that the step counts
        // and not the level.
        for (int frame = 1; frame <= 10 && scene.TypeAt(100, 100) == GLAS; frame++)
            RunFrameAtPressure(scene, 100, 100, c.step * frame);

        // The glass changes in place: the pixel still holds the same slot.
        EXPECT_EQ(scene.At(100, 100), glass);
        EXPECT_EQ(scene.TypeAt(100, 100), c.breaks ? BGLA : GLAS);
    }
}

TEST(Coal, AtRestCoalNeverChanges)
{
    Scene scene;
    const int coal = scene.Place(COAL, 100, 100);
    for (int call = 0; call < 200; call++)
        ASSERT_EQ(Behave(scene, coal), 0);
    EXPECT_EQ(scene.Particle(coal).type, COAL);
    // 110 and 50 are the values of untouched coal. Lower ones start the burning and crumbling
    // countdowns tested below.
    EXPECT_EQ(scene.Particle(coal).life, 110);
    EXPECT_EQ(scene.Particle(coal).tmp, 50);
}

TEST(Coal, SqueezedCoalCrumblesIntoBrokenCoalFortyFramesLater)
{
    Scene scene;
    const int coal = scene.Place(COAL, 100, 100);
    scene.SetPressure(100, 100, 5);
    Behave(scene, coal);
    // The squeezing call already leaves 39, so 39 more calls reach 0 and the one after that
    // crumbles the coal.
    EXPECT_EQ(scene.Particle(coal).tmp, 39);

    // With the pressure gone the countdown still runs on: one squeeze is enough.
    scene.SetPressure(100, 100, 0);
    for (int call = 0; call < 39; call++)
        ASSERT_EQ(Behave(scene, coal), 0);
    EXPECT_EQ(scene.Particle(coal).tmp, 0);
    EXPECT_EQ(Behave(scene, coal), 1);
    EXPECT_EQ(scene.Particle(coal).type, BCOL);
    EXPECT_EQ(scene.Particle(coal).life, 110);
}

TEST(Coal, BurningCoalThrowsOutFireAndBecomesFireWhenBurntDown)
{
    Scene scene;
    SeedRandom(1);
    const int coal = scene.Place(COAL, 100, 100);
    // A life below the resting 110 means that the coal is burning. It loses one with each call, so
    // 99 calls bring it to 0, and the next turns it into fire.
    scene.Particle(coal).life = 99;

    for (int call = 1; call <= 99; call++)
        ASSERT_EQ(Behave(scene, coal), 0) << call;
    EXPECT_GT(scene.Count(FIRE), 0);
    EXPECT_EQ(scene.Particle(coal).life, 0);

    EXPECT_EQ(Behave(scene, coal), 1);
    EXPECT_EQ(scene.Particle(coal).type, FIRE);
}

// Dust reacts in slot 0 but not in slot 1, so that rule depends on the slot. The metals need a
// pressure above 10: at 11 the coal is used up and the metal converted, while at exactly 10
// nothing happens.
TEST(Coal, BrokenCoalReactsWithDustAndCrushedMetal)
{
    const struct
    {
        int slot;
        int neighbour;
        float pressure;
        int becomes;          // the broken coal, NONE when it is used up
        int neighbourBecomes; // NONE when it is used up
    } cases[] = {
        {0, DUST, 0, GUNP, NONE},  {1, DUST, 0, BCOL, DUST},  {1, METL, 11, NONE, INST},
        {1, IRON, 11, NONE, ETRD}, {0, METL, 10, BCOL, METL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " neighbour " << c.neighbour);
        Scene scene;
        SkipToSlot(scene, c.slot);
        const int coal = scene.Place(BCOL, 100, 100);
        const int neighbour = scene.Place(c.neighbour, 101, 100);
        scene.SetPressure(100, 100, c.pressure);

        Behave(scene, coal);

        EXPECT_EQ(scene.Particle(coal).type, c.becomes);
        EXPECT_EQ(scene.Particle(neighbour).type, c.neighbourBecomes);
    }
}

TEST(Coal, RemembersTheHottestItHasBeenAndGlowsWhenHot)
{
    Scene scene;
    const int coal = scene.Place(COAL, 100, 100);
    scene.Particle(coal).temp = 495.15f;
    Behave(scene, coal);
    scene.Particle(coal).temp = 400;
    Behave(scene, coal);
    // The highest temperature is stored as a whole number, so 495.15 becomes 495, and cooling to
    // 400 does not lower it.
    EXPECT_EQ(scene.Particle(coal).tmp2, 495);

    // Grey from tmp2 (at least the colour's green), then red heat by the temperature.
    const struct
    {
        int tmp2;
        float kelvin;
        // The grey gains about one step for three degrees above 295, so 595 adds 99. At 2000 the
        // sum would pass 600, and it stops at 170. In the hot rows tmp2 adds nothing, which leaves
        // the glow by itself.
        int red, green, blue;
    } cases[] = {
        {295, 295.15f, 0x22, 0x22, 0x22},
        {595, 295.15f, 0x22 + 99, 0x22 + 99, 0x22 + 99},
        {2000, 295.15f, 170, 170, 170},
        {295, 495.15f, 0x22 + 132, 0x22 - 10, 0x22 - 62}, // q = 100
        {295, 700, 0x22 + 214, 0x22 + 18, 0x22 - 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tmp2 " << c.tmp2 << " at " << c.kelvin);
        scene.Particle(coal).tmp2 = c.tmp2;
        scene.Particle(coal).temp = c.kelvin;
        const ParticleLook look = LookOf(scene, coal);
        EXPECT_EQ(look.red, c.red);
        EXPECT_EQ(look.green, c.green);
        EXPECT_EQ(look.blue, c.blue);
    }
}

TEST(Iron, RestingIronRustsWithLiquidOxygenAtOnce)
{
    // A life above zero blocks the rust. The reaction has no odds, so one call decides it without
    // a seed.
    for (const int life : {0, 3}) {
        Scene scene;
        const int iron = scene.Place(IRON, 100, 100);
        scene.Place(LO2, 100, 99);
        scene.Particle(iron).life = life;

        Behave(scene, iron);

        if (life == 0) {
            EXPECT_EQ(scene.Particle(iron).type, BMTL);
            // The strength is drawn from 20 to 29, high enough for the rust to spread into
            // neighbouring iron.
            EXPECT_GE(scene.Particle(iron).tmp, 20);
            EXPECT_LE(scene.Particle(iron).tmp, 29);
        } else {
            EXPECT_EQ(scene.Particle(iron).type, IRON);
        }
    }
}

TEST(Iron, SaltWaterRustsItByAndBy)
{
    Scene scene;
    SeedRandom(1);
    const int iron = scene.Place(IRON, 100, 100);
    const int water = scene.Place(SLTW, 99, 101);
    ASSERT_LT(BehaveUntilChanged(scene, iron, 5000), 5000);
    EXPECT_EQ(scene.Particle(iron).type, BMTL);
    // Salt water is not used up by the rusting.
    EXPECT_EQ(scene.Particle(water).type, SLTW);
}

// The metal lies three pixels away in the same column, or two away on the diagonal, which is
// nearer yet out of reach. Healing also clears the strength, so that the iron does not keep a
// leftover tmp.
TEST(Gold, HealsBreakableMetalInItsRowsAndColumnsOnly)
{
    for (const bool diagonal : {false, true}) {
        SCOPED_TRACE(diagonal);
        Scene scene;
        SeedRandom(1);
        const int gold = scene.Place(GOLD, 100, 100);
        const int metal = diagonal ? scene.Place(BMTL, 102, 102) : scene.Place(BMTL, 100, 103);
        scene.Particle(metal).tmp = 5;

        for (int call = 0; call < 500 && scene.Particle(metal).type == BMTL; call++)
            Behave(scene, gold);

        EXPECT_EQ(scene.Particle(metal).type, diagonal ? BMTL : IRON);
        EXPECT_EQ(scene.Particle(metal).tmp, diagonal ? 5 : 0);
    }
}

// The distance must be exactly four, since three fails. The spark must have started to fade, as
// lives 1 and 2 conduct and 4 does not, and gold with a life of its own is still recovering.
TEST(Gold, ConductsFromASparkFourPixelsAway)
{
    const struct
    {
        int dx, dy;
        int sparkLife;
        int goldLife;
        bool sparks;
    } cases[] = {
        {-4, 0, 2, 0, true}, {0, 4, 1, 0, true}, {4, 0, 4, 0, false}, {0, -4, 2, 5, false}, {3, 0, 2, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy << " spark life " << c.sparkLife);
        Scene scene;
        const int gold = scene.Place(GOLD, 100, 100);
        scene.Particle(gold).life = c.goldLife;
        scene.Place(METL, 100 + c.dx, 100 + c.dy);
        // Placing a spark on metal turns that metal into a spark. A negative result would mean
        // that it was refused, and the cases expecting no spark would then pass for the wrong
        // reason.
        const int spark = scene.Place(SPRK, 100 + c.dx, 100 + c.dy);
        ASSERT_GE(spark, 0);
        scene.Particle(spark).life = c.sparkLife;

        Behave(scene, gold);

        EXPECT_EQ(scene.Particle(gold).type, c.sparks ? SPRK : GOLD);
        if (c.sparks) {
            EXPECT_EQ(scene.Particle(gold).life, 4);
            EXPECT_EQ(scene.Particle(gold).ctype, GOLD);
        }
    }
}

TEST(Gold, SwallowsNeutronsNowAndThen)
{
    Scene scene;
    SeedRandom(1);
    const int gold = scene.Place(GOLD, 100, 100);
    scene.sim.PlaceParticle(-3, 100, 100, NEUT, -1);
    // The neutron shares the gold's pixel. Checking that it is there keeps the test from passing
    // because it was never placed.
    ASSERT_EQ(scene.Count(NEUT), 1);
    for (int call = 0; call < 200 && scene.Count(NEUT); call++)
        Behave(scene, gold);
    EXPECT_EQ(scene.Count(NEUT), 0);
    EXPECT_EQ(scene.Particle(gold).type, GOLD);
}

TEST(Gold, ShimmersByDrawingFromTheGenerator)
{
    Scene scene;
    const int gold = scene.Place(GOLD, 100, 100);
    SeedRandom(5);
    // Draws the number that the look will draw and then seeds again, so both use the same r. The
    // colours come from one draw, shifted by 0, 4 and 8 bits, and move by -5 to +4. An extra draw
    // in the look would break this.
    const int r = RandomInt();
    SeedRandom(5);
    const ParticleLook look = LookOf(scene, gold);
    EXPECT_EQ(look.red, 0xDC + r % 10 - 5);
    EXPECT_EQ(look.green, 0xAD + (r >> 4) % 10 - 5);
    EXPECT_EQ(look.blue, 0x2C + (r >> 8) % 10 - 5);
}

// The limit is -30 and a lower pressure is needed. The call returns 0 even when the type has
// changed, unlike the reactions above that return 1.
TEST(Crmc, StrongVacuumTurnsCeramicBackIntoClay)
{
    for (const float pressure : {-31.0f, -29.0f}) {
        Scene scene;
        const int ceramic = scene.Place(CRMC, 100, 100);
        scene.SetPressure(100, 100, pressure);
        EXPECT_EQ(Behave(scene, ceramic), 0);
        EXPECT_EQ(scene.Particle(ceramic).type, pressure < -30 ? CLST : CRMC);
    }
}

// The shade is centred on 2, with 8 steps a unit: 0 darkens by 16 and 4 brightens by 16.
TEST(Crmc, ShadeFollowsTmp2)
{
    Scene scene;
    const int ceramic = scene.Place(CRMC, 100, 100);
    for (const int tmp2 : {0, 2, 4}) {
        scene.Particle(ceramic).tmp2 = tmp2;
        const ParticleLook look = LookOf(scene, ceramic);
        EXPECT_EQ(look.red, 0xD6 + tmp2 * 8 - 16);
        EXPECT_EQ(look.green, 0xD1 + tmp2 * 8 - 16);
        EXPECT_EQ(look.blue, 0xD4 + tmp2 * 8 - 16);
    }
}

TEST(Brck, APipeShellBrickGlowsBlue)
{
    Scene scene;
    const int brick = scene.Place(BRCK, 100, 100);
    ParticleLook look = LookOf(scene, brick);
    EXPECT_EQ(look.flags, LookPlain);
    EXPECT_EQ(look.blue, 0x80);

    scene.Particle(brick).tmp = 1;
    look = LookOf(scene, brick);
    EXPECT_EQ(look.flags, LookPlain | LookFireAdd);
    EXPECT_EQ(look.blue, 0x80 + 100);
    EXPECT_EQ(look.fireAlpha, 40);
    EXPECT_EQ(look.fireRed, 0x80);
    // The glow takes the blue after it has been raised by 100, not the brick's plain blue.
    EXPECT_EQ(look.fireBlue, 0x80 + 100);
}

// Without tmp, titanium needs other titanium round it before it closes its air cell to the air;
// with tmp set, a lone particle does so.
TEST(Ttan, TitaniumSealsItsCellOnlyWhenWalledIn)
{
    const struct
    {
        const char* what;
        int size; // of the square of titanium
        int tmp;
        bool sealed; // the cell of the square's centre
    } cases[] = {{"lone particle", 1, 0, false}, {"lone particle with tmp", 1, 1, true}, {"wall", 5, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.sim.gravityMode = GravityNone;
        for (int dx = 0; dx < c.size; dx++)
            for (int dy = 0; dy < c.size; dy++)
                scene.Particle(scene.Place(TTAN, 100 + dx, 100 + dy)).tmp = c.tmp;
        const int centre = 100 + c.size / 2;

        RunFrame(scene.sim);

        // The map is indexed by row and then column. The square starts at the same x and y, so one
        // centre serves for both: 102 for the wall, 100 for a lone particle.
        EXPECT_EQ(scene.sim.airField->airBlock[centre / CELL][centre / CELL] != 0, c.sealed);
    }
}
