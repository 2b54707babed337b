/*
 * Checks how a single particle step moves heat and changes materials under temperature, pressure,
 * gravity pull and wall power. The tests place particles at a fixed temperature, step a chosen
 * one, then read back the records, the air and the power map. Whether heat is exchanged depends on
 * a roll against HeatConduct, so many tests raise that table entry first. Life, tmp, velocity,
 * pressure and table entries must be set before the step that is to see them. Table-driven tests
 * build a new Scene per case, so no particle carries over.
 */
#include "base/Random.h"
#include "elements/ElementIds.h"
#include "elements/ParticleUpdate.h"
#include "particles/AirField.h"
#include "particles/Simulation.h"
#include "particles/SimulationTables.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using namespace ElementId;

// With four pixels to a cell, pixel (100, 100) is the first pixel of cell (25, 25). Its neighbours
// at 99 therefore lie in other cells, which matters when a test sets pressure or pull for one
// cell.
constexpr int X = 100;
constexpr int Y = 100;

// A conductivity that beats every roll, so that a single update is sure to exchange heat.
constexpr unsigned char AlwaysConducts = 255;

// Temperature and ctype are written after creation, so they replace whatever the new particle
// started with; leaving ctype out means 0, not the element's own default. The index is used at
// once, so the pixel must be one that can take the particle.
int Place(Scene& scene, int type, int x, int y, float kelvin, int ctype = 0)
{
    const int i = scene.sim.PlaceParticle(-3, x, y, type, -1);
    scene.Particle(i).temp = kelvin;
    scene.Particle(i).ctype = ctype;
    return i;
}

// The range starts and ends at i, so the neighbours get no update of their own. A change seen in a
// neighbour therefore comes from the update of i.
void Step(Scene& scene, int i)
{
    scene.sim.StepParticles(i, i);
}

TEST(Heat, MaterialsChangeStateAtTheirThresholds)
{
    // Marks rows whose resulting ctype is left unchecked. Zero could not serve, because 0 is
    // itself an expected ctype in many rows.
    constexpr int Any = -1;
    const struct
    {
        // The ctype can decide both the threshold and the product: ice of SLTW has melted at 253 K
        // while ice of WATR is still ice at 272 K, and BRMT holding TUNG survives the 1300 K that
        // melts plain BRMT.
        int from, ctype;
        float kelvin;
        int to, toCtype;
    } cases[] = {
        {WATR, 0, 380, WTRV, Any},      {WATR, 0, 260, ICEI, WATR},     {WATR, 0, 300, WATR, Any},
        {ICEI, WATR, 274, WATR, 0},     {ICEI, WATR, 272, ICEI, WATR},  {ICEI, SLTW, 253, SLTW, 0},
        {ICEI, 0, 274, WATR, 0},        {ICEI, BRAN, 274, WATR, 0},     {SNOW, WATR, 280, WATR, 0},
        {WTRV, 0, 300, DSTW, Any},      {WTRV, 0, 250, RIME, Any},      {WTRV, 0, 380, WTRV, Any},
        {SAND, 0, 2000, LAVA, GLAS},    {METL, 0, 1300, LAVA, METL},    {BRMT, 0, 1300, LAVA, BMTL},
        {BRMT, TUNG, 1300, BRMT, TUNG}, {BRMT, TUNG, 3700, LAVA, TUNG}, {CRMC, 0, 2900, LAVA, CRMC},
        {CRMC, 0, 2800, CRMC, Any},     {LAVA, SAND, 1900, SAND, 0},    {LAVA, SAND, 2000, LAVA, SAND},
        {LAVA, 0, 900, STNE, 0},        {LAVA, 0, 1000, LAVA, 0},       {LAVA, BRAN, 900, STNE, Any},
        {LAVA, TUNG, 3000, TUNG, 0},    {LAVA, CRMC, 2800, CRMC, 0},    {LAVA, THRM, 1000, LAVA, THRM},
        {LAVA, THRM, 900, BMTL, 0},     {LAVA, PLUT, 900, LAVA, LAVA},  {LAVA, VIBR, 300, LAVA, VIBR},
        {LNTG, 0, 80, NONE, Any},       {GAS, 0, 600, FIRE, Any},
    };
    for (const auto& c : cases) {
        Scene scene;
        scene.sim.elementTable[c.from].HeatConduct = AlwaysConducts;
        const int i = Place(scene, c.from, X, Y, c.kelvin, c.ctype);
        Step(scene, i);
        const ParticleRecord& p = scene.Particle(i);
        EXPECT_EQ(p.type, c.to) << c.from << " (" << c.ctype << ") at " << c.kelvin;
        if (c.toCtype != Any) {
            EXPECT_EQ(p.ctype, c.toCtype) << c.from << " (" << c.ctype << ") at " << c.kelvin;
        }
        // The life of new fire varies, so only its range is checked: 120 to 169. The GAS row is
        // the one that gets here.
        if (c.to == FIRE) {
            EXPECT_GE(p.life, 120);
            EXPECT_LT(p.life, 170);
        }
    }
}

// Pressure raises the point and suction lowers it, for boiling and condensing alike. At pressure 1
// water of 374 K stays liquid, while at -1 steam of 370 K stays steam, so the two points lie at
// least 4 K apart.
TEST(Heat, PressureMovesTheBoilingPoint)
{
    const struct
    {
        int type;
        float kelvin, pressure;
        int to;
    } cases[] = {
        {WATR, 372, -1, WTRV}, {WATR, 372, 1, WATR}, {WATR, 374, 1, WATR}, {WTRV, 372, 1, DSTW}, {WTRV, 370, -1, WTRV},
    };
    for (const auto& c : cases) {
        Scene scene;
        scene.sim.elementTable[c.type].HeatConduct = AlwaysConducts;
        scene.SetPressure(X, Y, c.pressure);
        const int i = Place(scene, c.type, X, Y, c.kelvin);
        Step(scene, i);
        EXPECT_EQ(scene.Particle(i).type, c.to) << c.type << " at " << c.kelvin << " K, pressure " << c.pressure;
    }
}

TEST(Heat, BoilingIntoGasPushesTheAir)
{
    Scene scene;
    scene.sim.elementTable[WATR].HeatConduct = AlwaysConducts;
    const int i = Place(scene, WATR, X, Y, 400);
    Step(scene, i);
    EXPECT_EQ(scene.Particle(i).type, WTRV);
    EXPECT_FLOAT_EQ(scene.sim.PressureAt(X, Y), 0.5f);
}

TEST(Heat, SaltWaterBoilsIntoSteamAndSometimesSalt)
{
    int salt = 0, steam = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // Seeding comes before the scene is built, so draws made during set-up repeat as well and
        // each seed gives the same outcome on every run.
        SeedRandom(seed);
        Scene scene;
        scene.sim.elementTable[SLTW].HeatConduct = AlwaysConducts;
        const int i = Place(scene, SLTW, X, Y, 400);
        Step(scene, i);
        const int type = scene.Particle(i).type;
        ASSERT_TRUE(type == SALT || type == WTRV) << type;
        (type == SALT ? salt : steam)++;
    }
    EXPECT_GT(salt, 0);
    // Only the order of the two counts is claimed, not a ratio. They add up to 40, so the test
    // holds for 1 to 19 grains of salt.
    EXPECT_GT(steam, salt);
}

TEST(Heat, MoltenThermiteStaysHotWhileItsFuelLasts)
{
    Scene scene;
    const int i = Place(scene, LAVA, X, Y, 2000, THRM);
    // For lava of THRM, tmp is the fuel left. Three units match the three steps below, after which
    // tmp must be 0 and the heat still at 3500 K.
    scene.Particle(i).tmp = 3;
    scene.sim.elementTable[LAVA].HeatConduct = AlwaysConducts;
    for (int frame = 0; frame < 3; ++frame)
        Step(scene, i);
    EXPECT_EQ(scene.Particle(i).type, LAVA);
    EXPECT_FLOAT_EQ(scene.Particle(i).temp, 3500);
    EXPECT_EQ(scene.Particle(i).tmp, 0);
    // The product 2800 * 0.1428571 falls just short of 400 and the cast cuts it to 399. Writing
    // 400 here, or dividing by 7, would not match.
    EXPECT_EQ(scene.Particle(i).life, static_cast<int>((3500 - 700) * 0.1428571f));
}

TEST(Heat, NeighboursThatConductShareOneTemperature)
{
    Scene scene;
    const int centre = Place(scene, METL, X, Y, 1000);
    // The insulator is far hotter than the metal so that counting it by mistake would show: the
    // mean would be 8310 / 9, about 923 K, instead of 3310 / 8 = 413.75 K.
    const int insulator = Place(scene, INSL, X + 1, Y + 1, 5000);
    int metals[7];
    int n = 0;
    float sum = 1000;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if ((dx || dy) && !(dx == 1 && dy == 1)) {
                // The starting temperatures all differ, 300 to 360 K in steps of 10, so a
                // neighbour left out of the sum or not written back cannot pass unnoticed.
                metals[n] = Place(scene, METL, X + dx, Y + dy, 300.0f + 10 * n);
                sum += 300.0f + 10 * n;
                ++n;
            }
    Step(scene, centre);
    EXPECT_FLOAT_EQ(scene.Particle(centre).temp, sum / 8);
    for (const int m : metals)
        EXPECT_FLOAT_EQ(scene.Particle(m).temp, sum / 8);
    EXPECT_FLOAT_EQ(scene.Particle(insulator).temp, 5000);
}

TEST(Heat, AParticleAmongEightOfItsKindSharesWithEveryOneThatConducts)
{
    // A heat switch is of one kind with its neighbours, yet one that is off keeps its heat.
    const struct
    {
        int type;
        bool lastIsOff;
    } cases[] = {{METL, false}, {HSWC, false}, {HSWC, true}};
    constexpr int HeatSwitchOn = 10;
    for (const auto& c : cases) {
        Scene scene;
        scene.sim.elementTable[c.type].HeatConduct = AlwaysConducts;
        const int centre = Place(scene, c.type, X, Y, 900);
        // Metal is given this life too; it is expected to share its heat all the same.
        scene.Particle(centre).life = HeatSwitchOn;
        std::vector<int> sharing;
        float sum = 900;
        int last = -1;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                if (!dx && !dy)
                    continue;
                // The number of neighbours placed so far serves as the running index, so the
                // temperatures go from 300 to 370 K. With all eight sharing, the mean is 3580 / 9,
                // about 397.8 K.
                const float kelvin = 300.0f + 10 * static_cast<float>(sharing.size());
                last = Place(scene, c.type, X + dx, Y + dy, kelvin);
                scene.Particle(last).life = HeatSwitchOn;
                sharing.push_back(last);
                sum += kelvin;
            }
        if (c.lastIsOff) {
            scene.Particle(last).life = 0;
            scene.Particle(last).temp = 5000;
            sharing.pop_back();
            // Takes out the eighth neighbour, index 7, which was added at 370 K before being
            // switched off. That leaves 3210 over eight particles, or 401.25 K.
            sum -= 300.0f + 10 * 7;
        }
        Step(scene, centre);
        const float mean = sum / static_cast<float>(sharing.size() + 1);
        EXPECT_FLOAT_EQ(scene.Particle(centre).temp, mean) << c.type;
        for (const int k : sharing)
            EXPECT_FLOAT_EQ(scene.Particle(k).temp, mean) << c.type;
        if (c.lastIsOff) {
            EXPECT_FLOAT_EQ(scene.Particle(last).temp, 5000) << c.type;
        }
    }
}

// Nine of one temperature, or fewer beside empty pixels, keep it without a sum where it is their mean: 300 K is the
// mean of any number of 300s, while the sum of six or more 333.3s rounds away from it.
TEST(Heat, NeighboursOfOneTemperatureKeepItOnlyWhereItIsTheirMean)
{
    const struct
    {
        float kelvin;
        int gaps; // neighbours left empty, the last ones in column order
        bool kept;
    } cases[] = {{300.0f, 0, true}, {300.0f, 3, true}, {333.3f, 0, false}, {333.3f, 3, false}};
    for (const auto& c : cases) {
        // Holds the temperatures as bit patterns, first by whether short forms were on, then by
        // particle. EXPECT_FLOAT_EQ tolerates a few units in the last place, which is just the
        // difference this test has to see.
        uint32_t after[2][9];
        for (const bool shortForms : {true, false}) {
            Scene scene;
            scene.sim.deriveShortForms = shortForms;
            scene.sim.elementTable[METL].HeatConduct = AlwaysConducts;
            const int centre = Place(scene, METL, X, Y, c.kelvin);
            // Neighbours are listed column by column and gaps are cut from the end, so three gaps
            // empty the whole column to the right and leave six particles.
            constexpr int Around[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
            std::vector<int> placed{centre};
            for (int k = 0; k < 8 - c.gaps; ++k)
                placed.push_back(Place(scene, METL, X + Around[k][0], Y + Around[k][1], c.kelvin));
            Step(scene, centre);
            const long kept = scene.sim.shortForms.equalMeans;
            // The counter must show one use of the shortcut when it is enabled and the mean is
            // exact. With short forms off it must stay 0, which proves that the second run took
            // the full sum.
            EXPECT_EQ(kept, shortForms && c.kept ? 1 : 0) << c.kelvin << " K, " << c.gaps << " gaps";
            for (size_t k = 0; k < placed.size(); ++k)
                after[shortForms][k] = std::bit_cast<uint32_t>(scene.Particle(placed[k]).temp);
            if (c.kept) {
                EXPECT_EQ(std::bit_cast<float>(after[shortForms][0]), c.kelvin);
            } else {
                // This holds with short forms on as well: a shortcut that kept 333.3 K would
                // differ from the full sum in the last bits.
                EXPECT_NE(std::bit_cast<float>(after[shortForms][0]), c.kelvin);
            }
        }
        // Entries past the placed particles are never filled in, so the loop stops at 9 minus the
        // gaps.
        for (int k = 0; k < 9 - c.gaps; ++k)
            EXPECT_EQ(after[true][k], after[false][k]) << c.kelvin << " K, " << c.gaps << " gaps, particle " << k;
    }
}

TEST(Heat, SomeNeighboursKeepTheirHeatApart)
{
    const struct
    {
        int centre, centreLife;
        int neighbour, neighbourLife;
        bool shares;
    } cases[] = {
        {METL, 0, HSWC, 10, true}, {METL, 0, HSWC, 9, false}, {HSWC, 10, HSWC, 10, true}, {HSWC, 10, HSWC, 0, false},
        {PHOT, 0, FILT, 0, false}, {BRAY, 0, FILT, 0, false}, {BIZR, 0, FILT, 0, false},  {BIZRG, 0, FILT, 0, false},
        {FILT, 0, BRAY, 0, false}, {FILT, 0, BIZR, 0, false}, {FILT, 0, BIZRG, 0, false}, {FILT, 0, METL, 0, true},
    };
    for (const auto& c : cases) {
        Scene scene;
        scene.sim.elementTable[c.centre].HeatConduct = AlwaysConducts;
        // Both sides are made to conduct, so a pair that does not share is kept apart by its types
        // or by the switch's life, not by a lost roll.
        scene.sim.elementTable[c.neighbour].HeatConduct = AlwaysConducts;
        const int centre = Place(scene, c.centre, X, Y, 400);
        scene.Particle(centre).life = c.centreLife;
        // Held still, so that only the heat exchange reaches the neighbour.
        scene.Particle(centre).vx = 0;
        scene.Particle(centre).vy = 0;
        const int neighbour = Place(scene, c.neighbour, X + 1, Y, 300);
        scene.Particle(neighbour).life = c.neighbourLife;
        Step(scene, centre);
        // Two particles at 400 K and 300 K meet at 350 K. A switch of life 9 already counts as
        // off, so its neighbour's heat leaves it at 300 K.
        EXPECT_FLOAT_EQ(scene.Particle(neighbour).temp, c.shares ? 350.0f : 300.0f)
            << c.centre << " beside " << c.neighbour << " of life " << c.neighbourLife;
    }
}

TEST(Heat, AnInsulatorKeepsItsHeatAndClosesItsCellToTheAir)
{
    Scene scene;
    scene.sim.aheat_enable = 1;
    // Eight insulators in one cell, with hot metal beside them.
    const int cx = X / CELL * CELL;
    const int cy = Y / CELL * CELL;
    int insulators[8];
    // Fills the two upper rows of the cell, four pixels each. The metal goes in the row below
    // them, in the same cell.
    for (int k = 0; k < 8; ++k)
        insulators[k] = Place(scene, INSL, cx + k % 4, cy + k / 4, 300);
    const int metal = Place(scene, METL, cx, cy + 2, 1000);
    for (int frame = 0; frame < 3; ++frame) {
        for (const int i : insulators)
            Step(scene, i);
        Step(scene, metal);
        // Checked after the first round and again after the last: the block must be there at once
        // and must outlast the repeated steps of the hot metal in that cell.
        if (frame == 0) {
            EXPECT_EQ(scene.sim.airField->heatBlock[Y / CELL][X / CELL], AirField::HeatBlocked);
        }
    }
    for (const int i : insulators)
        EXPECT_FLOAT_EQ(scene.Particle(i).temp, 300);
    EXPECT_EQ(scene.sim.airField->heatBlock[Y / CELL][X / CELL], AirField::HeatBlocked);
}

TEST(Heat, AmbientHeatFlowsIntoParticlesThatTakeIt)
{
    for (const int type : {STNE, FILT}) {
        Scene scene;
        scene.sim.aheat_enable = 1;
        scene.sim.elementTable[type].HeatConduct = AlwaysConducts;
        scene.SetAmbientHeat(X, Y, 300);
        const int i = Place(scene, type, X, Y, 400);
        Step(scene, i);
        const bool takes = type == STNE; // FILT keeps out of the ambient heat
        // The gap is 100 K and 4 K of it crosses in one step. The cell gains what the particle
        // loses, giving 396 K and 304 K.
        EXPECT_FLOAT_EQ(scene.Particle(i).temp, takes ? 396.0f : 400.0f) << type;
        EXPECT_FLOAT_EQ(scene.sim.AmbientHeatAt(X, Y), takes ? 304.0f : 300.0f) << type;
    }
}

TEST(Heat, WarmLiquidRisesThroughColderLiquid)
{
    Scene scene;
    const int lower = Place(scene, WATR, X, Y, 350);
    // Smaller y is higher up. The empty pixel between the two keeps them from touching, so this is
    // an exchange of temperatures: plain sharing would leave both at 325 K.
    const int upper = Place(scene, WATR, X, Y - 2, 300);
    Step(scene, lower);
    EXPECT_FLOAT_EQ(scene.Particle(lower).temp, 300);
    EXPECT_FLOAT_EQ(scene.Particle(upper).temp, 350);
}

TEST(Heat, GelConvectsAndConductsAsFarAsItsWaterLetsIt)
{
    // Dry gel neither lets its heat rise nor conducts, full gel nearly always does both; either way it makes the
    // same draws.
    long long draws[2] = {};
    for (const int water : {0, 100}) {
        Scene scene;
        // Even full gel depends on a roll, so the fixed seed makes the outcome repeatable and lets
        // both runs start from the same point in the sequence.
        SeedRandom(1);
        const int lower = Place(scene, GEL, X, Y, 350);
        const int upper = Place(scene, GEL, X, Y - 2, 300);
        const int beside = Place(scene, GEL, X + 1, Y, 400);
        for (const int i : {lower, upper, beside})
            scene.Particle(i).tmp = water;
        const long long before = RandomDrawsMade();
        Step(scene, lower);
        draws[water == 100] = RandomDrawsMade() - before;
        const bool wet = water == 100;
        SCOPED_TRACE(water);
        EXPECT_FLOAT_EQ(scene.Particle(upper).temp, wet ? 350 : 300);
        // The same 350 K has two causes. Dry gel has not changed; wet gel first swaps with the one
        // above and drops to 300 K, then shares with the 400 K beside it. Sharing before rising
        // would give 375 K instead.
        EXPECT_FLOAT_EQ(scene.Particle(lower).temp, 350);
        EXPECT_FLOAT_EQ(scene.Particle(beside).temp, wet ? 350 : 400);
    }
    // Equal counts mean that the water in a gel does not shift the random numbers that later
    // particles get.
    EXPECT_EQ(draws[0], draws[1]);
}

TEST(Heat, LegacyModeKeepsOnlyPressureLifeAndWallSparks)
{
    Scene scene;
    scene.sim.legacyEnable = 1;
    scene.sim.elementTable[WATR].HeatConduct = AlwaysConducts;
    // At 400 K beside 200 K this water would otherwise boil or share its heat; here both
    // temperatures and the type must stay put.
    const int water = Place(scene, WATR, X, Y, 400);
    const int cold = Place(scene, WATR, X + 1, Y, 200);
    Step(scene, water);
    EXPECT_EQ(scene.Particle(water).type, WATR);
    EXPECT_FLOAT_EQ(scene.Particle(water).temp, 400);
    EXPECT_FLOAT_EQ(scene.Particle(cold).temp, 200);

    scene.SetPressure(X + 40, Y, 1.0f);
    // Placed 40 pixels away, in a cell of its own, so that the raised pressure concerns the ice
    // and not the water above.
    const int ice = Place(scene, ICEI, X + 40, Y, 200, WATR);
    Step(scene, ice);
    EXPECT_EQ(scene.Particle(ice).type, SNOW);

    const int life = Place(scene, LIFE, X + 80, Y, 300);
    Step(scene, life);
    EXPECT_FLOAT_EQ(scene.Particle(life).temp, 250);

    // Metal at the left edge of its cell, beside a wall just powered.
    scene.sim.powerMap[101 / CELL][120 / CELL - 1] = 12;
    const int metal = Place(scene, METL, 120, 101, 300);
    Step(scene, metal);
    EXPECT_EQ(scene.Particle(metal).type, SPRK);
}

TEST(Heat, IdleConductorsSparkBesideAFreshlyPoweredWall)
{
    // The metal must sit on the edge facing the powered cell, be idle with life 0, and find the
    // power at 12. The last three rows each break one of these conditions: pixel 121 is inside the
    // cell, power is 11, life is 3.
    const struct
    {
        int x, y;        // the metal's pixel; cell (30, 25) spans pixels 120..123, 100..103
        int poweredCell; // offset of the powered cell: -1 left, 0 none below, 1 right
        int power, life;
        bool sparks;
    } cases[] = {
        {120, 101, -1, 12, 0, true},  {123, 101, 1, 12, 0, true},   {121, 101, -1, 12, 0, false},
        {120, 101, -1, 11, 0, false}, {120, 101, -1, 12, 3, false},
    };
    for (const auto& c : cases) {
        Scene scene;
        scene.sim.powerMap[c.y / CELL][c.x / CELL + c.poweredCell] = static_cast<unsigned char>(c.power);
        const int i = Place(scene, METL, c.x, c.y, 300);
        scene.Particle(i).life = c.life;
        Step(scene, i);
        EXPECT_EQ(scene.Particle(i).type == SPRK, c.sparks) << c.x << " power " << c.power << " life " << c.life;
        if (c.sparks) {
            // The spark keeps the metal's type in ctype, so what it was is not lost.
            EXPECT_EQ(scene.Particle(i).ctype, METL);
            EXPECT_EQ(scene.Particle(i).life, 4);
        }
    }
}

TEST(Heat, ASparkPowersTheConductiveWallBesideIt)
{
    Scene scene;
    scene.sim.wallMap[101 / CELL][120 / CELL - 1] = WallId::Conductive;
    const int i = Place(scene, METL, 120, 101, 300);
    // The metal is converted after being placed, because placing SPRK directly through Place would
    // overwrite its ctype with 0.
    scene.sim.ConvertParticle(i, 120, 101, SPRK);
    Step(scene, i);
    EXPECT_GT(scene.sim.powerMap[101 / CELL][120 / CELL - 1], 0);
}

TEST(Heat, PressureSetsOffPlasticExplosive)
{
    Scene scene;
    scene.SetPressure(X, Y, 3);
    const int i = Place(scene, PLEX, X, Y, 295.15f);
    // The same explosive at the same temperature, but 40 pixels away where no pressure was set,
    // shows that pressure is what sets it off.
    const int calm = Place(scene, PLEX, X + 40, Y, 295.15f);
    Step(scene, i);
    Step(scene, calm);
    const ParticleRecord& p = scene.Particle(i);
    EXPECT_EQ(p.type, FIRE);
    EXPECT_GE(p.life, 180);
    EXPECT_LT(p.life, 260);
    EXPECT_FLOAT_EQ(p.temp, scene.sim.elementTable[FIRE].Temperature + 500);
    // The explosion adds 0.25 to the 3 already in the cell.
    EXPECT_FLOAT_EQ(scene.sim.PressureAt(X, Y), 3.25f);
    EXPECT_EQ(scene.Particle(calm).type, PLEX);
}

TEST(Heat, StressedMetalBreaksSooner)
{
    const struct
    {
        float pressure, pull;
        // A nonzero tmp marks the metal as stressed and lowers both limits: pressure 2 breaks it
        // only with tmp 1, and so does a pull of 0.3. Without it, pressure 3 or a pull of 0.7 is
        // needed in these rows.
        int tmp;
        int to;
    } cases[] = {
        {2, 0, 0, BMTL},    {2, 0, 1, BRMT},    {3, 0, 0, BRMT},    {0.5f, 0, 1, BMTL},
        {0, 0.7f, 0, BRMT}, {0, 0.3f, 1, BRMT}, {0, 0.3f, 0, BMTL},
    };
    for (const auto& c : cases) {
        Scene scene;
        scene.SetPressure(X, Y, c.pressure);
        scene.sim.gravityX[Y / CELL][X / CELL] = c.pull;
        const int i = Place(scene, BMTL, X, Y, 295);
        scene.Particle(i).tmp = c.tmp;
        Step(scene, i);
        EXPECT_EQ(scene.Particle(i).type, c.to) << "pressure " << c.pressure << " pull " << c.pull << " tmp " << c.tmp;
    }
}

TEST(Heat, PressureAndPullChangeMaterialsAtTheirThresholds)
{
    const struct
    {
        int type;
        // Opposite pulls do not cancel: 1.2 and -1.1 turn brick to stone although their signed sum
        // is 0.1. PSTS works the other way round from the rest, changing when pressure is low, and
        // neither it nor NITR reacts to a pull of 5 each way.
        float pressure, pullX, pullY;
        int to;
    } cases[] = {
        {BRCK, 9, 0, 0, STNE},    {BRCK, 8.5f, 0, 0, BRCK}, {BRCK, 0, 1.2f, -1.1f, STNE}, {BRCK, 0, 1, -1.1f, BRCK},
        {PSTS, 0.4f, 0, 0, PSTE}, {PSTS, 0.6f, 0, 0, PSTS}, {PSTS, 0.6f, 5, 5, PSTS},     {SHLD2, 16, 0, 0, NONE},
        {NITR, 2.6f, 0, 0, FIRE}, {NITR, 2.5f, 0, 0, NITR}, {NITR, 0, 5, 5, NITR},
    };
    // Each row runs with and without the derived short forms, since a shortcut that skips a check
    // must not alter the result.
    for (const bool shortForms : {true, false})
        for (const auto& c : cases) {
            Scene scene;
            scene.sim.deriveShortForms = shortForms;
            scene.SetPressure(X, Y, c.pressure);
            scene.sim.gravityX[Y / CELL][X / CELL] = c.pullX;
            scene.sim.gravityY[Y / CELL][X / CELL] = c.pullY;
            const int i = Place(scene, c.type, X, Y, 295);
            Step(scene, i);
            EXPECT_EQ(scene.Particle(i).type, c.to)
                << c.type << " at pressure " << c.pressure << ", pull " << c.pullX << ", " << c.pullY;
        }
}

// Kept at namespace scope because the behaviour function receives nothing it could count in. It
// has to be reset for each case, or calls from an earlier one would carry over.
int behaviourCalls = 0;
int CountingBehaviour(const ParticleUpdate&)
{
    ++behaviourCalls;
    return 0;
}

TEST(Heat, AChangeTheFieldRefusesRemovesTheParticleAndEndsItsUpdate)
{
    const int refused[] = {BRAN, STKM};
    for (const int target : refused) {
        Scene scene;
        // A STKM already standing in the field is what makes the change into another one fail, so
        // the test stops here if it could not be placed.
        ASSERT_GE(scene.Place(STKM, 300, 200), 0);
        scene.sim.elementTable[WATR].HeatConduct = AlwaysConducts;
        scene.sim.elementTable[WATR].HighTemperatureTransition = target;
        scene.sim.elementTable[WATR].BehaviourFn = &CountingBehaviour;
        // Both the old and the new element count their calls, so an update that went on under
        // either type would be noticed.
        scene.sim.elementTable[target].BehaviourFn = &CountingBehaviour;
        behaviourCalls = 0;
        const int i = Place(scene, WATR, X, Y, 400);
        Step(scene, i);
        EXPECT_EQ(scene.Particle(i).type, NONE) << target;
        EXPECT_EQ(scene.TypeAt(X, Y), NONE) << target;
        EXPECT_EQ(behaviourCalls, 0) << target;
    }
}

TEST(Heat, TemperaturesStayWithinTheirRange)
{
    // NaN fails every ordered comparison, so a plain pair of limit checks could let it through; it
    // is expected to end at 0 like a value below the range.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        float kelvin, expected;
    } cases[] = {{12000, 9999}, {-50, 0}, {nan, 0}};
    for (const auto& c : cases) {
        Scene scene;
        const int i = Place(scene, DMND, X, Y, c.kelvin);
        Step(scene, i);
        EXPECT_FLOAT_EQ(scene.Particle(i).temp, c.expected) << c.kelvin;
    }

    // A temperature that is no number does not spread to the neighbours.
    Scene scene;
    scene.sim.elementTable[STNE].HeatConduct = AlwaysConducts;
    // The diamond is not stepped, so it still holds NaN when the stone gathers heat from its
    // neighbours. One NaN in a sum makes the whole mean NaN.
    Place(scene, DMND, X, Y, nan);
    const int stone = Place(scene, STNE, X + 1, Y, 300);
    Step(scene, stone);
    EXPECT_FALSE(std::isnan(scene.Particle(stone).temp));
}

} // namespace
