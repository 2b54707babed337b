/*
 * Checks how a pump drives air pressure and how a storage takes in, keeps and lets out one
 * particle. Tests set particle fields by hand, advance one particle with UpdateOnly or the scene
 * with RunFrames, and read the fields back. A storage keeps the captured type in tmp, with 0 for
 * empty, and the particle's temp, life, tmp and ctype in its own temp, tmp2, pavg0 and pavg1. Its
 * own ctype is the filter and its life the rest after a release. StorageScene supplies the storage
 * that these tests share.
 */
#include "elements/ElementChecks.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

TEST(Pump, DrivesItsCellAndTheFourBesideItTowardsItsTemperatureInCelsius)
{
    const struct
    {
        // keptAt is the temperature after it is limited to -256..256 degrees Celsius, and target
        // is that value in Celsius: 600 K is cut to 529.15 K, which is 256, and 10 K is raised to
        // 17.15 K, which is -256.
        float kelvin, keptAt, target;
    } cases[] = {
        {373.15f, 373.15f, 100.0f}, {273.15f, 273.15f, 0.0f}, {600.0f, 529.15f, 256.0f}, {10.0f, 17.15f, -256.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kelvin);
        Scene scene;
        const int i = scene.Place(PUMP, 100, 100);
        scene.Particle(i).temp = c.kelvin;
        UpdateOnly(scene, i);
        EXPECT_FLOAT_EQ(scene.Particle(i).temp, c.keptAt);
        const int row = 100 / CELL, column = 100 / CELL;
        const int pumped[5][2] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}}; // (row, column) offsets
        // One update moves a cell a tenth of the way from its pressure of 0 to the target, so
        // 373.15 K gives 10 and 600 K gives 25.6.
        for (const auto& cell : pumped)
            EXPECT_FLOAT_EQ(scene.sim.pressure[row + cell[0]][column + cell[1]], c.target * 0.1f);
        EXPECT_EQ(scene.sim.pressure[row + 1][column + 1], 0.0f);
        EXPECT_EQ(scene.sim.pressure[row - 1][column - 1], 0.0f);
    }
}

TEST(Pump, SwitchedOffItLeavesTheAirAlone)
{
    Scene scene;
    const int i = scene.Place(PUMP, 100, 100);
    scene.Particle(i).temp = 373.15f;
    // With a life of 5 the pump counts down to 4 and leaves the pressure at 0, although 373.15 K
    // would otherwise have put 10 into the cell.
    scene.Particle(i).life = 5;
    UpdateOnly(scene, i);
    EXPECT_EQ(scene.Particle(i).life, 4);
    EXPECT_EQ(scene.sim.pressure[100 / CELL][100 / CELL], 0.0f);
}

namespace {

// A storage at (100, 100) with nothing else around; gravity off so that what it lets out stays put.
struct StorageScene
{
    Scene scene;
    int storage;

    StorageScene()
    {
        scene.sim.gravityMode = GravityNone;
        storage = scene.Place(STOR, 100, 100);
    }

    ParticleRecord& Storage() { return scene.Particle(storage); }
};

} // namespace

TEST(Storage, CapturesOneLooseParticleWithItsFields)
{
    StorageScene s;
    s.scene.Place(METL, 101, 100);
    s.scene.Place(GLAS, 99, 100);
    // The sand stands two pixels away, so capture reaches past the direct neighbours, where metal
    // and glass are passed over.
    ParticleRecord& w = s.scene.Particle(s.scene.Place(SAND, 100, 102));
    w.temp = 300.0f;
    w.life = 7;
    w.tmp = 3;
    w.ctype = 5;
    const int second = s.scene.Place(SAND, 102, 102);

    s.scene.RunFrames(1);

    EXPECT_EQ(s.Storage().tmp, SAND);
    EXPECT_FLOAT_EQ(s.Storage().temp, 300.0f);
    EXPECT_EQ(s.Storage().tmp2, 7);
    EXPECT_EQ(s.Storage().pavg0, 3.0f);
    EXPECT_EQ(s.Storage().pavg1, 5.0f);
    EXPECT_EQ(s.scene.TypeAt(100, 102), NONE);
    EXPECT_EQ(s.scene.Particle(second).type, SAND);
    EXPECT_EQ(s.scene.Count(METL), 1);
    EXPECT_EQ(s.scene.Count(GLAS), 1);
}

TEST(Storage, WithAFilterCapturesOnlyThatElement)
{
    StorageScene s;
    s.Storage().ctype = SALT;
    s.scene.Place(WATR, 99, 100);
    s.scene.Place(SALT, 101, 101);
    s.scene.RunFrames(1);
    EXPECT_EQ(s.Storage().tmp, SALT);
    EXPECT_EQ(s.scene.Count(WATR), 1);
    EXPECT_EQ(s.scene.Count(SALT), 0);
}

TEST(Storage, APscnSparkLetsTheParticleOutBelowAndItRestsTenFrames)
{
    StorageScene s;
    ParticleRecord& p = s.Storage();
    p.tmp = SAND;
    p.temp = 310.0f;
    p.tmp2 = 12;
    p.pavg0 = 4.0f;
    p.pavg1 = 6.0f;
    const int spark = PlaceSpark(s.scene, PSCN, 101, 100);
    // Setting the spark's life to 3 lets a single update of the storage trigger the release, with
    // no frames run for the spark to age.
    s.scene.Particle(spark).life = 3;

    UpdateOnly(s.scene, s.storage);

    ASSERT_EQ(s.scene.TypeAt(100, 101), SAND);
    const ParticleRecord& out = s.scene.Particle(s.scene.At(100, 101));
    EXPECT_FLOAT_EQ(out.temp, 310.0f);
    EXPECT_EQ(out.life, 12);
    EXPECT_EQ(out.tmp, 4);
    EXPECT_EQ(out.ctype, 6);
    EXPECT_EQ(p.tmp, 0);
    EXPECT_EQ(p.life, 10);

    // The rest counts down from 10 by one a frame: after nine frames life is 1 and the sand still
    // lies outside, and on the tenth the storage takes it back in.
    s.scene.RunFrames(9);
    EXPECT_EQ(s.scene.TypeAt(100, 101), SAND);
    EXPECT_EQ(p.life, 1);
    EXPECT_EQ(p.tmp, 0);
    s.scene.RunFrames(1);
    EXPECT_EQ(s.scene.TypeAt(100, 101), NONE);
    EXPECT_EQ(p.tmp, SAND);
}

TEST(Storage, KeepsItsParticleWithoutAPscnSparkOrARoomToReleaseIt)
{
    const struct
    {
        const char* what;
        int conductor;
        bool walledIn;
    } cases[] = {{"a metal spark", METL, false}, {"walled in by diamond", PSCN, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StorageScene s;
        s.Storage().tmp = WATR;
        if (c.walledIn)
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx != 0 || dy != 0)
                        s.scene.Place(DMND, 100 + dx, 100 + dy);
        // The spark sits two pixels off, outside the ring of diamond. Its life is left as placed,
        // so four frames are run to let it age.
        ASSERT_GE(PlaceSpark(s.scene, c.conductor, 102, 100), 0);
        s.scene.RunFrames(4);
        EXPECT_EQ(s.Storage().tmp, WATR);
        EXPECT_EQ(s.scene.Count(WATR), 0);
    }
}

TEST(Storage, AStoredSparkOnlySparksTheConductorItIsLetOutOnto)
{
    StorageScene s;
    s.Storage().tmp = SPRK;
    // The stored life of 99 must not reach the metal, which keeps its own type in ctype and gets a
    // life of 4.
    s.Storage().tmp2 = 99;
    const int metal = s.scene.Place(METL, 100, 101);
    const int spark = PlaceSpark(s.scene, PSCN, 102, 100);
    s.scene.Particle(spark).life = 3;

    UpdateOnly(s.scene, s.storage);

    EXPECT_EQ(s.scene.Particle(metal).type, SPRK);
    EXPECT_EQ(s.scene.Particle(metal).ctype, METL);
    EXPECT_EQ(s.scene.Particle(metal).life, 4);
    EXPECT_EQ(s.Storage().tmp, 0);
}

// The stored tmp of a fighter named the slot it had before; the fighter let out has a slot of its own.
TEST(Storage, AFighterLetOutKeepsTheSlotItIsGiven)
{
    StorageScene s;
    s.Storage().tmp = FIGH;
    // On release pavg0 goes back into tmp for the sand above; for a fighter the 37 would point at
    // a slot that no fighter holds.
    s.Storage().pavg0 = 37.0f;
    const int spark = PlaceSpark(s.scene, PSCN, 101, 100);
    s.scene.Particle(spark).life = 3;

    UpdateOnly(s.scene, s.storage);

    ASSERT_EQ(s.scene.Count(FIGH), 1);
    const ParticleRecord& fighter = s.scene.Particle(s.scene.sim.lastParticleIndex);
    ASSERT_EQ(fighter.type, FIGH);
    EXPECT_EQ(fighter.tmp, 0);
    EXPECT_EQ(s.scene.sim.fighterCount, 1);
    EXPECT_FALSE(s.scene.sim.fighterStates[37].present);
}

TEST(Storage, ForgetsAContentThatIsNoElement)
{
    for (const int content : {300, -5, 146}) {
        SCOPED_TRACE(content);
        StorageScene s;
        s.Storage().tmp = content;
        s.scene.RunFrames(1);
        EXPECT_EQ(s.Storage().tmp, 0);
    }
}

TEST(Storage, Looks)
{
    StorageScene s;
    Drawn drawn = Draw(s.scene.sim, s.Storage());
    EXPECT_EQ(drawn.look.flags, LookPlain);
    EXPECT_EQ(drawn.look.red, 32);
    EXPECT_EQ(drawn.look.green, 175);
    EXPECT_EQ(drawn.look.blue, 175);
    EXPECT_EQ(drawn.cacheable, 0);

    // Content adds 48 to each colour channel, 32 + 48 = 80 and 175 + 48 = 223, and turns on the
    // glow.
    s.Storage().tmp = WATR;
    drawn = Draw(s.scene.sim, s.Storage());
    EXPECT_EQ(drawn.look.flags, LookPlain | LookGlow);
    EXPECT_EQ(drawn.look.red, 80);
    EXPECT_EQ(drawn.look.green, 223);
    EXPECT_EQ(drawn.look.blue, 223);
}
