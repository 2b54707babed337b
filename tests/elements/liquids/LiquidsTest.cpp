/*
 * Checks the steps and looks of the liquids, from paint and gel to lava alloys and mercury. The
 * particles carry their state in reused fields: tmp is the water in a gel and the further
 * particles held by a mercury, while ctype is what a lava is molten from. Several tests therefore
 * check that an amount is only moved about and never made or lost. Gel surrounded by gel has a
 * shortcut, which is run beside the general scan and must give identical particles. Where slot
 * numbers or random draws affect the result, the tests check those as well.
 */
#include "base/Random.h"
#include "elements/ElementStep.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace ElementId;

TEST(Bizarre, PaintsItsDecorationOntoAllButItsOwnKind)
{
    Scene scene;
    const int bizarre = scene.Place(BIZR, 100, 100);
    const int water = scene.Place(WATR, 102, 100);
    const int solid = scene.Place(BIZRS, 100, 102);
    scene.Particle(bizarre).dcolour = 0xFF0000FF;

    Behave(scene, bizarre);

    // One call blends in only a small share of the paint: alpha and blue go from 0 to 12 (0x0C)
    // and not to 255.
    EXPECT_EQ(scene.Particle(water).dcolour, 0x0C00000Cu);
    EXPECT_EQ(scene.Particle(solid).dcolour, 0u);
}

TEST(Bizarre, WithoutDecorationItPaintsNothing)
{
    Scene scene;
    const int bizarre = scene.Place(BIZR, 100, 100);
    const int water = scene.Place(WATR, 101, 100);
    // The water has a colour of its own here, so blending in an empty decoration would show as a
    // change.
    scene.Particle(water).dcolour = 0x80402010;

    Behave(scene, bizarre);

    EXPECT_EQ(scene.Particle(water).dcolour, 0x80402010u);
}

TEST(Bizarre, ShowsItsWavelengthsAndShinesWhenMoving)
{
    Scene scene;
    const int bizarre = scene.Place(BIZR, 100, 100);
    // All thirty wavelength bits are set, which gives an even grey of 192 in each channel.
    scene.Particle(bizarre).ctype = 0x3FFFFFFF;

    ParticleLook look = LookOf(scene, bizarre);
    EXPECT_EQ(look.red, 192);
    EXPECT_EQ(look.green, 192);
    EXPECT_EQ(look.blue, 192);
    EXPECT_EQ(look.flags, LookPlain | LookBlur);

    scene.Particle(bizarre).vx = 1;
    scene.Particle(bizarre).vy = -1.5f;
    look = LookOf(scene, bizarre);
    EXPECT_EQ(look.fireAlpha, 255);
    // The glow that motion adds has half the body's colour, 192 / 2 = 96.
    EXPECT_EQ(look.fireRed, 96);
    EXPECT_EQ(look.flags, LookPlain | LookBlur | LookFireAdd);
}

TEST(Gel, SoaksUpWaterlikeLiquids)
{
    const struct
    {
        int liquid;
        int leaves; // what stands where the liquid was
    } cases[] = {{WATR, NONE}, {DSTW, NONE}, {FRZW, NONE}, {CBNW, CO2}, {PSTE, CLST}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.liquid);
        Scene scene;
        SeedRandom(1);
        const int gel = scene.Place(GEL, 100, 100);
        scene.Place(c.liquid, 101, 100);

        for (int call = 0; call < 1000 && scene.Particle(gel).tmp == 0; call++)
            Behave(scene, gel);

        EXPECT_EQ(scene.Particle(gel).tmp, 1);
        EXPECT_EQ(scene.TypeAt(101, 100), c.leaves);
    }
}

TEST(Gel, EvensOutItsWaterWithGelAndSponge)
{
    for (const int other : {GEL, SPNG}) {
        SCOPED_TRACE(other);
        Scene scene;
        const int gel = scene.Place(GEL, 100, 100);
        const int next = scene.Place(other, 101, 100);
        scene.Particle(gel).tmp = 40;

        for (int call = 0; call < 100; call++)
            Behave(scene, gel);

        const ParticleRecord& p = scene.Particle(next);
        // Gel keeps its water in tmp and sponge keeps it in life.
        const int theirs = other == GEL ? p.tmp : p.life;
        EXPECT_LE(std::abs(scene.Particle(gel).tmp - theirs), 1);
        // Together they still hold the 40 units the gel began with, however these were passed on.
        EXPECT_EQ(scene.Particle(gel).tmp + theirs, 40);
    }
}

TEST(Gel, PullsTowardsWhatLiesAroundUntilFull)
{
    const struct
    {
        int water;
        // 99 still pulls and 100 does not. The row with 250 holds more than a gel may keep, and
        // the step brings it back to 100 or less.
        bool pulls;
    } cases[] = {{0, true}, {99, true}, {100, false}, {250, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.water);
        Scene scene;
        const int gel = scene.Place(GEL, 100, 100);
        scene.Place(METL, 102, 100);
        scene.Particle(gel).tmp = c.water;

        Behave(scene, gel);

        // At two pixels the pull is a sixth of the distance for every unit of the factor, here 5 or 0.
        EXPECT_NEAR(scene.Particle(gel).vx, c.pulls ? 1.0f / 3 : 0, 1e-5);
        EXPECT_EQ(scene.Particle(gel).vy, 0);
        EXPECT_LE(scene.Particle(gel).tmp, 100);
    }
}

TEST(Gel, AmongGelAloneItPullsAgainOnceItHasGivenUpWater)
{
    // A full gel in a block of full gel but for the dry one its scan meets first: it gives that one water and then
    // pulls on everything it meets, the same through the shortcut for a body of gel as through the general scan.
    // Off its pixel's centre, so that the pulls do not cancel out. Also with gel's record edited to be granular
    // and not liquid, when it pulls at full strength and tugs its neighbours along.
    for (const int properties : {0, static_cast<int>(ElemGranular)}) {
        SCOPED_TRACE(properties);
        ParticleRecord after[2];
        float tugged[2] = {};
        for (const bool shortcuts : {false, true}) {
            SCOPED_TRACE(shortcuts);
            Scene scene;
            scene.sim.deriveShortForms = shortcuts;
            // This replaces all the properties, so the gel is no longer liquid as well as being
            // granular.
            if (properties)
                scene.sim.elementTable[GEL].Properties = properties;
            int gel = -1;
            int far = -1;
            for (int x = 98; x <= 102; x++)
                for (int y = 98; y <= 102; y++) {
                    const int i = scene.Place(GEL, x, y);
                    // Only the corner at 98, 98 is dry. The acting gel gives it one unit, drops
                    // from 100 to 99 and so is no longer full for the rest of the scan.
                    scene.Particle(i).tmp = x == 98 && y == 98 ? 0 : 100;
                    if (x == 100 && y == 100)
                        gel = i;
                    if (x == 102 && y == 101)
                        far = i;
                }
            scene.Particle(gel).x += 0.25f;

            Behave(scene, gel);

            EXPECT_EQ(scene.Particle(gel).tmp, 99);
            EXPECT_NE(scene.Particle(gel).vx, 0);
            EXPECT_EQ(scene.Particle(far).vx != 0, properties == ElemGranular);
            // The bool serves as the index: 0 holds the result of the general scan, 1 that of the
            // shortcut.
            after[shortcuts] = scene.Particle(gel);
            tugged[shortcuts] = scene.Particle(far).vx;
        }
        EXPECT_EQ(std::memcmp(&after[0], &after[1], sizeof after[0]), 0);
        EXPECT_EQ(tugged[0], tugged[1]);
    }
}

TEST(Gel, AmongGelAloneItTradesAndPullsAsTheGeneralScanDoesWhateverItsNeighboursHold)
{
    // A block of gel off its pixels' centres, one neighbour holding its own water or pushed to within the distance
    // that pulls nothing: through the shortcut for a body of gel the gel and that neighbour end bit for bit as
    // through the general scan, whether the scan trades water or not.
    const struct
    {
        // Water passes only if the gel holds at least two units more: 40 beside 39 keeps its
        // water, 40 beside 38 gives one, and 0 beside -5 gives one and ends at -1.
        int water, theirs; // the gel's and the odd neighbour's
        float nearer;      // how far the odd neighbour is moved towards the gel
        int after;         // the gel's water after the scan
    } cases[] = {
        {0, 0, 0, 0},       {40, 39, 0, 40}, {40, 38, 0, 39}, {0, -5, 0, -1},
        {100, 100, 0, 100}, {0, 0, 0.9f, 0}, {99, 0, 0, 98},  {100, 98, 0.9f, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.water << " " << c.theirs << " " << c.nearer);
        ParticleRecord after[2][2];
        for (const bool shortcuts : {false, true}) {
            Scene scene;
            scene.sim.deriveShortForms = shortcuts;
            int gel = -1;
            int odd = -1;
            for (int x = 98; x <= 102; x++)
                for (int y = 98; y <= 102; y++) {
                    const int i = scene.Place(GEL, x, y);
                    ParticleRecord& p = scene.Particle(i);
                    p.tmp = c.water;
                    // The shifts stay within a quarter pixel in x and an eighth in y, so
                    // neighbours lie at uneven distances but none comes near the edge of its
                    // pixel.
                    p.x += 0.125f * ((x * 3 + y) % 5 - 2);
                    p.y += 0.0625f * ((x + y * 7) % 5 - 2);
                    if (x == 100 && y == 100)
                        gel = i;
                    if (x == 101 && y == 102)
                        odd = i;
                }
            scene.Particle(odd).tmp = c.theirs;
            // With the shifts of both particles the odd neighbour is 1 pixel away in x and 2 in y,
            // about 2.24 in all. Moving it by 0.9 leaves 1.1 in y and a distance of about 1.49. It
            // is still found at its old pixel, as only its position is edited.
            scene.Particle(odd).y -= c.nearer;

            Behave(scene, gel);

            // Where the scan trades no water, the shortcut works the pull out four neighbours at a time.
            EXPECT_EQ(scene.sim.shortForms.gelPullsAtOnce, shortcuts && c.after == c.water ? 1 : 0);
            after[shortcuts][0] = scene.Particle(gel);
            after[shortcuts][1] = scene.Particle(odd);
        }
        EXPECT_EQ(after[1][0].tmp, c.after);
        EXPECT_EQ(std::memcmp(after[0], after[1], sizeof after[0]), 0);
    }
}

TEST(Gel, TurnsFromOrangeToBlueAsItFills)
{
    const struct
    {
        int water;
        // The colour runs evenly between the two ends and is rounded: at 60 of 100 red is 255 -
        // 0.6 * 185 = 144, and blue is 0.6 * 173 = 103.8, which gives 104.
        int red, green, blue;
    } cases[] = {{0, 255, 186, 0}, {100, 70, 71, 173}, {60, 144, 117, 104}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.water);
        Scene scene;
        const int gel = scene.Place(GEL, 100, 100);
        scene.Particle(gel).tmp = c.water;

        const ParticleLook look = LookOf(scene, gel);

        EXPECT_EQ(look.red, c.red);
        EXPECT_EQ(look.green, c.green);
        EXPECT_EQ(look.blue, c.blue);
    }
}

TEST(Glow, ReadsThePressureAndTheMotionAroundIt)
{
    Scene scene;
    const int glow = scene.Place(GLOW, 100, 100);
    scene.SetPressure(100, 100, 2);

    Behave(scene, glow);
    // ctype takes the pressure times 16, so 2 gives 32.
    EXPECT_EQ(scene.Particle(glow).ctype, 32);
    EXPECT_EQ(scene.Particle(glow).tmp, 0);

    scene.sim.VelocityXAt(100, 100) = 1;
    scene.Particle(glow).vy = -0.5f;
    Behave(scene, glow);
    // The motion of the air and that of the particle are added by size, so the negative vy raises
    // the sum and does not cancel the air's part.
    EXPECT_EQ(scene.Particle(glow).tmp, 16 + 32);
}

TEST(Glow, ReactsWithExoticMatterAntimatterAndWater)
{
    const struct
    {
        int neighbour;
        int glowBecomes;
        // With exotic matter or antimatter the neighbour is used up and the glow changes; with
        // water it is the glow that vanishes and the water that changes.
        int neighbourBecomes;
    } cases[] = {{EXOT, BIZR, NONE}, {ANAR, GRAV, NONE}, {WATR, NONE, DEUT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.neighbour);
        Scene scene;
        SeedRandom(1);
        const int glow = scene.Place(GLOW, 100, 100);
        const int other = scene.Place(c.neighbour, 101, 100);

        BehaveUntilChanged(scene, glow, 5000);

        EXPECT_EQ(scene.Particle(glow).type, c.glowBecomes);
        EXPECT_EQ(scene.TypeAt(101, 100), c.neighbourBecomes);
        if (c.neighbourBecomes == DEUT) {
            EXPECT_EQ(scene.Particle(other).life, 10);
        }
    }
}

TEST(Glow, ReactsWithWhatTouchesItAtAnyOfTheEightPixelsAround)
{
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++) {
            if (dx == 0 && dy == 0)
                continue;
            SCOPED_TRACE(testing::Message() << dx << ", " << dy);
            Scene scene;
            const int glow = scene.Place(GLOW, 100, 100);
            scene.Place(EXOT, 100 + dx, 100 + dy);

            // Exotic matter reacts on the first call, so one call for each position is enough to
            // show that none is left out.
            EXPECT_EQ(Behave(scene, glow), 1);
            EXPECT_EQ(scene.Particle(glow).type, BIZR);
            EXPECT_EQ(scene.TypeAt(100 + dx, 100 + dy), NONE);
        }
}

TEST(Glow, ShowsHeatPressureAndMotionInItsColour)
{
    Scene scene;
    const int glow = scene.Place(GLOW, 100, 100);
    ParticleRecord& p = scene.Particle(glow);
    p.temp = 400;
    p.ctype = 100;
    // Heat goes to red, the pressure in ctype to green and the motion in tmp to blue. The 500 is
    // large enough to drive blue to its top value of 255.
    p.tmp = 500;

    const ParticleLook look = LookOf(scene, glow);

    EXPECT_EQ(look.red, 156);
    EXPECT_EQ(look.green, 164);
    EXPECT_EQ(look.blue, 255);
    EXPECT_EQ(look.fireRed, 1);
    EXPECT_EQ(look.fireGreen, 2);
    EXPECT_EQ(look.fireBlue, 2);
    EXPECT_EQ(look.fireAlpha, 0);
    EXPECT_TRUE(look.flags & LookFireAdd);
}

TEST(Lava, StoneLavaBecomesIronLavaInEveryTenthSlot)
{
    Scene scene;
    int lava[11];
    for (int k = 0; k < 11; k++) {
        // Ten pixels apart, the lavas cannot react with each other.
        lava[k] = scene.Place(LAVA, 20 + 10 * k, 100);
        scene.Particle(lava[k]).ctype = STNE;
        scene.Particle(lava[k]).temp = 1800;
    }
    // The rule goes by slot number, so the test first makes sure that the eleventh particle did
    // get a slot divisible by ten. Without that the checks below would mean nothing.
    ASSERT_EQ(lava[10] % 10, 0);

    Behave(scene, lava[9]);
    Behave(scene, lava[10]);

    EXPECT_EQ(scene.Particle(lava[9]).ctype, STNE);
    EXPECT_EQ(scene.Particle(lava[10]).ctype, IRON);
}

TEST(Lava, MoltenElementsFormAlloys)
{
    const struct
    {
        int molten;
        float kelvin;
        int neighbour, neighbourMolten;
        // A LAVA neighbour counts by what it is molten from, other neighbours by their type. Some
        // pairs work one way only: NSCN beside molten PSCN gives SWCH, while PSCN beside molten
        // NSCN stays as it is. Rows that differ only in kelvin bracket a limit, such as 2999 and
        // 3000 for QRTZ.
        int alloy; // the lava's new ctype; the molten element when nothing happens
    } cases[] = {
        {METL, 2000, MWAX, 0, INWR},    {NSCN, 2000, LAVA, PSCN, SWCH}, {PSCN, 2000, LAVA, NSCN, PSCN},
        {GLAS, 3000, SAND, 0, QRTZ},    {GLAS, 2999, SAND, 0, GLAS},    {GLAS, 1000, BREC, 0, FILT},
        {IRON, 5300, LAVA, METL, TTAN}, {IRON, 5000, LAVA, METL, IRON}, {IRON, 2000, LAVA, NSCN, NTCT},
        {IRON, 2000, LAVA, PSCN, PTCT}, {IRON, 2000, LAVA, IRON, TUNG}, {CLST, 1700, SAND, 0, CNCT},
        {CLST, 1600, SAND, 0, CLST},    {INST, 5000, SAND, 0, INST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.molten << " at " << c.kelvin << " K beside " << c.neighbour);
        Scene scene;
        const int lava = scene.Place(LAVA, 100, 100); // slot 0: a multiple of ten
        const int other = scene.Place(c.neighbour, 101, 100);
        scene.Particle(lava).ctype = c.molten;
        scene.Particle(lava).temp = c.kelvin;
        scene.Particle(other).ctype = c.neighbourMolten;

        Behave(scene, lava);

        EXPECT_EQ(scene.Particle(lava).ctype, c.alloy);
        // An alloy uses its partner up, so the pixel beside is empty exactly when the ctype
        // changed.
        EXPECT_EQ(scene.TypeAt(101, 100), c.alloy == c.molten ? c.neighbour : NONE);
    }
}

TEST(Lava, HotInstantConductorLavaMakesSilicon)
{
    Scene scene;
    SeedRandom(1);
    const int lava = scene.Place(LAVA, 100, 100);
    scene.Place(SAND, 101, 100);
    scene.Particle(lava).ctype = INST;
    // 5000 K was not enough for this pair in the table above.
    scene.Particle(lava).temp = 5300;

    Behave(scene, lava);

    // Chance decides between the two kinds of silicon, so either is accepted.
    EXPECT_TRUE(scene.Particle(lava).ctype == NSCN || scene.Particle(lava).ctype == PSCN);
    EXPECT_EQ(scene.Count(SAND), 0);
}

TEST(Lava, FadesAsItsLifeRunsDown)
{
    const struct
    {
        int life;
        // Red and green rise by one for each unit of life and blue by a half, up to 255, 192 and
        // 128. Life 100 gives 224 + 100, cut to 255, then 80 + 100 = 180 and 16 + 50 = 66. From
        // 224 on nothing changes any more.
        int red, green, blue;
    } cases[] = {
        {0, 224, 80, 16}, {100, 255, 180, 66}, {112, 255, 192, 72}, {224, 255, 192, 128}, {400, 255, 192, 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.life);
        Scene scene;
        const int lava = scene.Place(LAVA, 100, 100);
        scene.Particle(lava).life = c.life;

        const ParticleLook look = LookOf(scene, lava);

        EXPECT_EQ(look.red, c.red);
        EXPECT_EQ(look.green, c.green);
        EXPECT_EQ(look.blue, c.blue);
        EXPECT_EQ(look.fireRed, c.red);
        EXPECT_EQ(look.fireAlpha, 40);
        EXPECT_EQ(look.flags, LookPlain | LookFireAdd | LookBlur);
    }
}

TEST(MoltenWax, NitroglycerinSetsItIntoPlasticExplosive)
{
    Scene scene;
    const int wax = scene.Place(MWAX, 100, 100);
    // A second wax far from the nitroglycerin shows that wax does not set by itself.
    const int alone = scene.Place(MWAX, 200, 100);
    scene.Place(NITR, 101, 101);

    EXPECT_EQ(Behave(scene, wax), 1);
    EXPECT_EQ(Behave(scene, alone), 0);

    EXPECT_EQ(scene.Particle(wax).type, PLEX);
    EXPECT_EQ(scene.Particle(alone).type, MWAX);
    EXPECT_EQ(scene.Count(NITR), 0);
}

namespace {

// Each mercury particle stands for itself and the tmp further ones.
int Volume(Scene& scene)
{
    // Spilling and swallowing move mercury between particles and tmp, so this sum must stay the
    // same through both.
    int volume = 0;
    for (int i = 0; i <= scene.sim.lastParticleIndex; i++)
        if (scene.Particle(i).type == MERC)
            volume += 1 + scene.Particle(i).tmp;
    return volume;
}

} // namespace

TEST(Mercury, HeatedMercurySpillsIntoTheEmptyPixelsAround)
{
    Scene scene;
    SeedRandom(1);
    const int mercury = scene.Place(MERC, 100, 100);
    // The temperature is left as placed; it is the 50 held that exceeds what a particle may hold
    // at it, so the surplus spills.
    scene.Particle(mercury).tmp = 50;
    scene.Particle(mercury).dcolour = 0xFF102030;

    Behave(scene, mercury);

    EXPECT_EQ(scene.Count(MERC), 9);
    EXPECT_EQ(Volume(scene), 51);
    // Each of the eight drops stands for at least itself, so the first particle can keep no more
    // than 50 - 8 = 42.
    EXPECT_LE(scene.Particle(mercury).tmp, 42);
    const ParticleRecord& drop = scene.Particle(scene.At(99, 99));
    EXPECT_EQ(drop.type, MERC);
    EXPECT_FLOAT_EQ(drop.temp, scene.Particle(mercury).temp);
    EXPECT_EQ(drop.dcolour, 0xFF102030u);
}

TEST(Mercury, CoolingMercurySwallowsItsNeighbours)
{
    Scene scene;
    SeedRandom(1);
    const int mercury = scene.Place(MERC, 100, 100);
    scene.Place(MERC, 101, 100);
    for (int i = 0; i <= scene.sim.lastParticleIndex; i++)
        scene.Particle(i).tmp = 0;

    for (int call = 0; call < 100 && scene.Count(MERC) == 2; call++)
        Behave(scene, mercury);

    EXPECT_EQ(scene.Count(MERC), 1);
    // The swallowed particle adds itself and the 0 it held, so two particles of volume 1 become
    // one of volume 2.
    EXPECT_EQ(scene.Particle(mercury).tmp, 1);
}

// Its volume's draw, one for each mercury neighbour it has room to swallow, and the four tries' two each: a neighbour
// of another element, or an empty pixel, draws nothing.
TEST(Mercury, DrawsOnlyForTheMercuryAroundIt)
{
    const struct
    {
        // The three pieces join into nine characters, read as columns k % 3 and rows k / 3. The
        // fifth is a blank, as the acting mercury already stands there.
        const char* around; // the eight neighbours in rows: M mercury, S stone, . empty
        int draws;
    } cases[] = {
        {"SSS"
         "S S"
         "SSS",
         9},
        {"MSM"
         ". S"
         "SM.",
         12},
        {"MMM"
         "M M"
         "MMM",
         17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.around);
        Scene scene;
        SeedRandom(1);
        const int mercury = scene.Place(MERC, 100, 100);
        for (int k = 0; k < 9; k++) {
            const char what = c.around[k];
            if (what == 'M')
                scene.Place(MERC, 99 + k % 3, 99 + k / 3);
            else if (what == 'S')
                scene.Place(STNE, 99 + k % 3, 99 + k / 3);
        }
        // Cold and holding nothing, it has room for every neighbour; each one too full to be swallowed.
        for (int i = 0; i <= scene.sim.lastParticleIndex; i++)
            scene.Particle(i).tmp = i == mercury ? 0 : 1000;
        // Setting up the scene may draw as well, so only the difference over the one call counts.
        const long long before = RandomDrawsMade();

        Behave(scene, mercury);

        // A draw more or less would shift the seeded sequence for everything that runs afterwards.
        // The counts are 1 + 8 = 9 without mercury around, 12 with three neighbours and 17 with
        // eight.
        EXPECT_EQ(RandomDrawsMade() - before, c.draws);
        EXPECT_EQ(scene.Count(MERC), 1 + static_cast<int>(std::count(c.around, c.around + 9, 'M')));
    }
}

TEST(Mercury, NeverSwallowsMoreThanItsTemperatureAllows)
{
    Scene scene;
    SeedRandom(1);
    const int mercury = scene.Place(MERC, 100, 100);
    const int full = scene.Place(MERC, 101, 100);
    scene.Particle(mercury).tmp = 0;
    scene.Particle(full).tmp = 40; // 0 + 40 is not below the limit of 32 or 33 at 295.15 K

    // Swallowing depends on chance, so one call without it would prove little.
    for (int call = 0; call < 100; call++)
        Behave(scene, mercury);

    EXPECT_EQ(scene.Count(MERC), 2);
    EXPECT_EQ(scene.Particle(mercury).tmp, 0);
    EXPECT_EQ(scene.Particle(full).tmp, 40);
}

TEST(Mercury, AtTheHighestTemperaturesEveryParticleStandsForItselfOnly)
{
    for (const float kelvin : {9999.0f, 20000.0f, -5.0f}) {
        SCOPED_TRACE(kelvin);
        Scene scene;
        SeedRandom(1);
        const int mercury = scene.Place(MERC, 100, 100);
        scene.Particle(mercury).temp = kelvin;
        scene.Particle(mercury).tmp = 3;

        Behave(scene, mercury);

        if (kelvin > 0) {
            // At this heat a particle may hold nothing further, so the 3 it held all leave in one
            // call and make four particles of volume 1.
            EXPECT_EQ(scene.Count(MERC), 4);
            EXPECT_EQ(Volume(scene), 4);
        } else {
            EXPECT_EQ(scene.Particle(mercury).tmp, 3); // cold: nothing to swallow, nothing spilt
        }
    }
}
