/*
 * Checks how powered elements switch, what they do while on and how they are drawn. For the
 * switched elements life is the state: 10 is on, 0 is off, and 9 down to 1 is a countdown to off
 * that spreads through touching pixels. The delay line uses life for its remaining delay instead,
 * and the liquid crystal for its charge. UpdateOnly steps a single particle and suits checks of
 * one rule with its neighbours held still, while RunFrames lets sparks and neighbours act and
 * suits spreading and timing. Draw is given a particle's record directly, so looks can be checked
 * without running a frame.
 */
#include "base/Random.h"
#include "elements/ElementChecks.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ElementId;

namespace {

// A touching bar of the element along row y from x, every pixel off.
std::vector<int> PlaceBar(Scene& scene, int type, int x, int y, int length)
{
    std::vector<int> bar;
    for (int k = 0; k < length; ++k) {
        bar.push_back(scene.Place(type, x + k, y));
        // Cleared by hand because a freshly placed element may already be on; the gravity pump
        // test below relies on just that.
        scene.Particle(bar.back()).life = 0;
    }
    return bar;
}

// Keeps the order of the bar, so one comparison with an expected vector covers every pixel.
std::vector<int> Lives(Scene& scene, const std::vector<int>& bar)
{
    std::vector<int> lives;
    for (const int i : bar)
        lives.push_back(scene.Particle(i).life);
    return lives;
}

} // namespace

TEST(PoweredMaterials, ATouchingBlockSwitchesOnAndOffAsAWhole)
{
    for (const int type : {GPMP, HSWC, PBCN, PUMP, PVOD, PCLN}) {
        SCOPED_TRACE(type);
        Scene scene;
        scene.sim.gravityMode = GravityNone;
        const std::vector<int> bar = PlaceBar(scene, type, 100, 100, 6);
        const std::vector<int> on(6, 10), off(6, 0);

        // Only the left end is switched on, so the other five pixels can get their 10 from nowhere
        // but their neighbours.
        scene.Particle(bar.front()).life = 10;
        scene.RunFrames(3);
        EXPECT_EQ(Lives(scene, bar), on);
        // A long second run shows that being on is stable and does not count down by itself.
        scene.RunFrames(20);
        EXPECT_EQ(Lives(scene, bar), on);

        // What an NSCN spark does to the pixel it touches.
        scene.Particle(bar.back()).life = 9;
        // Twelve frames cover the nine steps from 9 to 0 plus the time the countdown needs to
        // travel along the six pixels.
        scene.RunFrames(12);
        EXPECT_EQ(Lives(scene, bar), off);
    }
}

TEST(PoweredMaterials, SparksFromPscnSwitchOnAndFromNscnOff)
{
    for (const int type : {GPMP, HSWC, PBCN, PUMP, PVOD, PCLN}) {
        SCOPED_TRACE(type);
        {
            Scene scene;
            const int i = PlaceBar(scene, type, 100, 100, 1).front();
            ASSERT_GE(PlaceSpark(scene, PSCN, 101, 100), 0);
            scene.RunFrames(6);
            EXPECT_EQ(scene.Particle(i).life, 10);
        }
        {
            Scene scene;
            const int i = PlaceBar(scene, type, 100, 100, 1).front();
            scene.Particle(i).life = 10;
            ASSERT_GE(PlaceSpark(scene, NSCN, 101, 100), 0);
            // After two frames the pixel must be partway down, neither still at 10 nor already at
            // 0: switching off is a countdown, not a jump.
            scene.RunFrames(2);
            EXPECT_GE(scene.Particle(i).life, 1);
            EXPECT_LE(scene.Particle(i).life, 9);
            scene.RunFrames(12);
            EXPECT_EQ(scene.Particle(i).life, 0);
        }
    }
}

TEST(PoweredMaterials, SelfWatchingOnesTakeOnlyAPassingSpark)
{
    // A spark passes itself on while its life is 3 to 1; one of life 4 has only just been made.
    const struct
    {
        int type, sparkLife, life;
    } cases[] = {{PCLN, 4, 0}, {PCLN, 3, 10}, {PCLN, 1, 10}, {PVOD, 4, 0}, {PVOD, 2, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " beside a spark of life " << c.sparkLife);
        Scene scene;
        const int i = PlaceBar(scene, c.type, 100, 100, 1).front();
        // Two pixels away on the diagonal, so the element has to find a spark that does not touch
        // it.
        const int spark = PlaceSpark(scene, PSCN, 102, 102);
        scene.Particle(spark).life = c.sparkLife;
        // Stepping the element alone keeps the spark at exactly the life the case gives it.
        UpdateOnly(scene, i);
        EXPECT_EQ(scene.Particle(i).life, c.life);
    }
}

TEST(GravityPump, SetsTheMassOfItsCellFromItsTemperature)
{
    // The mass is a fifth of the degrees above freezing: (400 - 273.15) * 0.2 = 25.37. The
    // temperature is held within 256 degrees of freezing on both sides, so 600 K is cut to 529.15
    // K and gives 256 * 0.2 = 51.2.
    const struct
    {
        float kelvin;
        float mass, keptAt;
    } cases[] = {{400.0f, 25.37f, 400.0f}, {273.15f, 0.0f, 273.15f}, {600.0f, 51.2f, 529.15f}, {10.0f, -51.2f, 17.15f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kelvin);
        Scene scene;
        const int i = scene.Place(GPMP, 100, 100);
        scene.Particle(i).temp = c.kelvin;
        UpdateOnly(scene, i);
        EXPECT_NEAR(scene.sim.massMap[100 / CELL][100 / CELL], c.mass, 1e-4f);
        EXPECT_FLOAT_EQ(scene.Particle(i).temp, c.keptAt);

        // Switched off, it leaves the cell alone.
        scene.Particle(i).life = 0;
        // A value that none of the cases produces, so any write to the cell would show.
        scene.sim.massMap[100 / CELL][100 / CELL] = 3.0f;
        UpdateOnly(scene, i);
        EXPECT_EQ(scene.sim.massMap[100 / CELL][100 / CELL], 3.0f);
    }
}

TEST(DelayLine, SparksNscnAsManyFramesLaterAsItIsWarm)
{
    // At 283.15 K the line is ten degrees above freezing and the NSCN is sparked in frame 11. A
    // bar of five takes no longer than one pixel, so the delay belongs to the whole bar and does
    // not add up along it.
    const struct
    {
        const char* what;
        int length;
        bool insulated;
        int sparkedAfter; // frames until the NSCN is first sparked; 0 for never
    } cases[] = {
        {"one pixel", 1, false, 11},
        {"a bar of five", 5, false, 11},
        {"insulated from the spark", 1, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        for (int k = 0; k < c.length; ++k)
            scene.Particle(scene.Place(DLAY, 100 + k, 100)).temp = 283.15f;
        // Fills the one pixel between the spark at 98 and the line at 100, which cuts the spark
        // off.
        if (c.insulated)
            scene.Place(INSL, 99, 100);
        ASSERT_GE(PlaceSpark(scene, PSCN, 98, 100), 0);
        // Leaves one pixel empty after the line: with a length of 1 the NSCN stands at 102, and
        // with 5 at 106. The line has to reach across that gap.
        const int nscnX = 100 + c.length + 1;
        scene.Place(NSCN, nscnX, 100);

        int sparkedAfter = 0;
        // Stops at the first spark, because the NSCN changes type again later. The limit of 15
        // leaves a few frames beyond the expected 11, so a late spark is told apart from none.
        for (int frame = 1; frame <= 15 && sparkedAfter == 0; ++frame) {
            scene.RunFrames(1);
            if (scene.TypeAt(nscnX, 100) == SPRK)
                sparkedAfter = frame;
        }
        EXPECT_EQ(sparkedAfter, c.sparkedAfter);
    }
}

TEST(DelayLine, IsNeverColderThanOneKelvinAboveFreezing)
{
    Scene scene;
    const int i = scene.Place(DLAY, 100, 100);
    scene.Particle(i).temp = 200.0f;
    UpdateOnly(scene, i);
    // One degree above freezing is also the shortest delay, a single step, so the line can't end
    // up with a delay of zero or less.
    EXPECT_FLOAT_EQ(scene.Particle(i).temp, 274.15f);
}

TEST(DelayLine, APscnSparkSetsTheDelayFromTheTemperature)
{
    // The delay is the whole degrees above freezing, with fractions dropped: 283.65 K is 10.5
    // above and gives 10, and 400.65 K is 127.5 above and gives 127.
    const struct
    {
        float kelvin;
        int life;
    } cases[] = {
        {274.15f, 1}, {277.15f, 4}, {283.15f, 10}, {283.65f, 10}, {400.65f, 127},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kelvin);
        Scene scene;
        const int i = scene.Place(DLAY, 100, 100);
        scene.Particle(i).temp = c.kelvin;
        const int spark = PlaceSpark(scene, PSCN, 99, 100);
        ASSERT_GE(spark, 0);
        // Puts the spark in the range from 3 to 1 in which it passes itself on, since no frames
        // run here to age it.
        scene.Particle(spark).life = 3;
        UpdateOnly(scene, i);
        EXPECT_EQ(scene.Particle(i).life, c.life);
    }
}

TEST(LiquidCrystal, ChargesFromPscnAndDischargesFromNscnTwoStepsAFrame)
{
    Scene scene;
    const int first = scene.Place(LCRY, 100, 100);
    const int second = scene.Place(LCRY, 101, 100);
    ASSERT_GE(PlaceSpark(scene, PSCN, 99, 100), 0);

    // The first frame only takes notice of the spark. From then on the charge grows by 2 a frame
    // and stays at 10 once it is full.
    const int charging[] = {0, 2, 4, 6, 8, 10, 10};
    for (const int life : charging) {
        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(first).life, life);
    }
    // A tmp of 3 marks the fully charged state and 0 the empty one. The second pixel does not
    // touch the spark, so it was charged through the first.
    EXPECT_EQ(scene.Particle(first).tmp, 3);
    EXPECT_EQ(scene.Particle(second).tmp, 3);
    EXPECT_EQ(scene.Particle(second).life, 10);
    EXPECT_EQ(scene.Particle(first).tmp2, 10);

    // Placed at the other end, beside the second pixel, so that discharging has to spread back the
    // opposite way.
    ASSERT_GE(PlaceSpark(scene, NSCN, 102, 100), 0);
    scene.RunFrames(8);
    for (const int i : {first, second}) {
        EXPECT_EQ(scene.Particle(i).tmp, 0);
        EXPECT_EQ(scene.Particle(i).life, 0);
        EXPECT_EQ(scene.Particle(i).tmp2, 0);
    }
}

TEST(LiquidCrystal, AnUnknownStateIsReset)
{
    Scene scene;
    const int i = scene.Place(LCRY, 100, 100);
    // No state has the number 7. Falling back to 0 must also clear the charge, or the crystal
    // would count as empty while still holding 6.
    scene.Particle(i).tmp = 7;
    scene.Particle(i).life = 6;
    UpdateOnly(scene, i);
    EXPECT_EQ(scene.Particle(i).tmp, 0);
    EXPECT_EQ(scene.Particle(i).life, 0);
}

TEST(LiquidCrystal, ShowsItsDecorationDimmedByTheMissingCharge)
{
    // A decoration is divided by the missing charge: at 5 of 10 the red 128 becomes 128 / 5 = 25,
    // and at full charge it shows unchanged. Without one, each channel is 80 plus ten per step of
    // charge, so 5 gives 130. Charge above 10 counts as 10, hence 180 for 40.
    const struct
    {
        const char* what;
        unsigned dcolour;
        int tmp2;
        int decorationsEnabled;
        bool blackOnly;
        int red, green, blue;
    } cases[] = {
        {"decorated, half charged", 0xFF8040C0u, 5, 1, false, 25, 12, 38},
        {"decorated, charged", 0xFF8040C0u, 10, 1, false, 128, 64, 192},
        {"undecorated", 0, 5, 1, false, 130, 130, 130},
        {"decorations off", 0xFF8040C0u, 5, 0, false, 130, 130, 130},
        {"only black shown, coloured", 0xFF8040C0u, 5, 1, true, 130, 130, 130},
        {"only black shown, black", 0xFF010203u, 10, 1, true, 1, 2, 3},
        {"overcharged", 0, 40, 1, false, 180, 180, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        const int i = scene.Place(LCRY, 100, 100);
        scene.Particle(i).dcolour = c.dcolour;
        scene.Particle(i).tmp2 = c.tmp2;
        const Drawn drawn = Draw(scene.sim, scene.Particle(i), c.decorationsEnabled, c.blackOnly);
        EXPECT_EQ(drawn.look.red, c.red);
        EXPECT_EQ(drawn.look.green, c.green);
        EXPECT_EQ(drawn.look.blue, c.blue);
        // The no-decoration flag is expected in every case, decorated or not, because the crystal
        // has already dealt with the decoration in its own colour.
        EXPECT_EQ(drawn.look.flags, LookPlain | LookNoDeco);
        EXPECT_EQ(drawn.cacheable, 0);
    }
}

TEST(PoweredClone, ClonesWhatItLearnedOnlyWhileOn)
{
    Scene scene;
    scene.sim.gravityMode = GravityNone;
    const int i = scene.Place(PCLN, 100, 100);
    // The diamond comes before the water in scan order but must not be learned, so ctype has to
    // end as WATR.
    scene.Place(DMND, 100, 99);
    scene.Place(WATR, 100, 101);
    scene.RunFrames(1);
    EXPECT_EQ(scene.Particle(i).ctype, WATR);

    // Learning happens even while the clone is off, but for ten frames the single water particle
    // must stay alone.
    scene.RunFrames(10);
    EXPECT_EQ(scene.Count(WATR), 1);

    scene.Particle(i).life = 10;
    scene.RunFrames(10);
    EXPECT_GT(scene.Count(WATR), 2);
    EXPECT_EQ(scene.Particle(i).ctype, WATR);
}

TEST(PoweredClone, FiresPhotonsOutwardOnEverySide)
{
    // Both clones have to treat photons alike: one update fills all eight surrounding pixels.
    for (const int type : {PCLN, PBCN}) {
        SCOPED_TRACE(type);
        Scene scene;
        const int i = scene.Place(type, 100, 100);
        scene.Particle(i).ctype = PHOT;
        scene.Particle(i).life = 10;
        UpdateOnly(scene, i);
        EXPECT_EQ(scene.Count(PHOT), 8);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0)
                    continue;
                const int photon = scene.At(100 + dx, 100 + dy);
                ASSERT_GE(photon, 0);
                EXPECT_EQ(scene.Particle(photon).type, PHOT);
                // The velocity points away from the clone, 3 along each axis: the pixel at dx 1,
                // dy -1 gets (3, -3), and one straight above gets (0, -3).
                EXPECT_EQ(scene.Particle(photon).vx, 3.0f * dx);
                EXPECT_EQ(scene.Particle(photon).vy, 3.0f * dy);
                EXPECT_TRUE(scene.Particle(photon).flags & FlagSkipMove);
            }
    }
}

TEST(PoweredClone, FillsItsSquareWithLifeOfAKnownRuleOnly)
{
    // 23 is the last rule accepted. 24 and -1 lie just outside the range and must make nothing at
    // all, rather than LIFE with a rule that does not exist.
    const struct
    {
        int rule;
        int made;
    } cases[] = {{3, 8}, {23, 8}, {24, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        Scene scene;
        const int i = scene.Place(PCLN, 100, 100);
        scene.Particle(i).ctype = LIFE;
        // The clone keeps the rule in tmp because its ctype already names LIFE; the particles it
        // makes carry the rule in their own ctype.
        scene.Particle(i).tmp = c.rule;
        scene.Particle(i).life = 10;
        UpdateOnly(scene, i);
        EXPECT_EQ(scene.Count(LIFE), c.made);
        if (c.made > 0) {
            EXPECT_EQ(scene.Particle(scene.At(99, 99)).ctype, c.rule);
        }
    }
}

TEST(PoweredBreakableClone, BreaksLooseAbovePressureFourAndVanishesWhenItsTimerEnds)
{
    SeedRandom(1);
    Scene scene;
    const int intact = scene.Place(PBCN, 100, 100);
    const int broken = scene.Place(PBCN, 200, 100);
    // Exactly 4 is still harmless, so the limit is exclusive.
    scene.SetPressure(100, 100, 4.0f);
    scene.SetPressure(200, 100, 5.0f);
    // Indexed by row and then column, in air cells. The wind gives the broken clone something to
    // be carried by, which the check on vx looks for.
    scene.sim.velocityX[100 / CELL][200 / CELL] = 2.0f;

    UpdateOnly(scene, intact);
    UpdateOnly(scene, broken);

    EXPECT_EQ(scene.Particle(intact).tmp2, 0);
    // The timer starts at random, so the check allows a span of forty values.
    EXPECT_GE(scene.Particle(broken).tmp2, 79);
    EXPECT_LE(scene.Particle(broken).tmp2, 118);
    EXPECT_GT(scene.Particle(broken).vx, 0.0f);

    // Jumps to the last step of the timer instead of running it down; the next update has to
    // remove the particle.
    scene.Particle(broken).tmp2 = 1;
    UpdateOnly(scene, broken);
    EXPECT_EQ(scene.TypeAt(200, 100), NONE);
}

TEST(PoweredMaterials, Looks)
{
    // Most of the colour changes grow with life: 19 a step for the gravity pump, so 190 at 10, and
    // for the breakable clone 10 red and 5 green, which turn negative along with life. The pump's
    // 12 counts as 10. The delay line adds 100 * life / degrees above freezing: 5 * 100 / 10 = 50,
    // and below its coldest it divides by 1, so 2 * 100 = 200.
    const struct
    {
        const char* what;
        int type, life;
        float kelvin;         // 0 keeps the element's own
        int red, green, blue; // change of each channel
    } cases[] = {
        {"gravity pump on", GPMP, 10, 0, 0, 190, 190},
        {"heat switch half off", HSWC, 5, 0, 95, 0, 0},
        {"powered clone on", PCLN, 10, 0, 100, 100, 0},
        {"breakable clone switching off", PBCN, 3, 0, 30, 15, 0},
        {"breakable clone of a negative life", PBCN, -3, 0, -30, -15, 0},
        {"pump on", PUMP, 12, 0, 0, 0, 190},
        {"powered void on", PVOD, 10, 0, 160, 0, 0},
        {"delay line at its coldest", DLAY, 5, 274.15f, 500, 500, 500},
        {"delay line at ten kelvin above freezing", DLAY, 5, 283.15f, 50, 50, 50},
        {"delay line below its coldest", DLAY, 2, 200.0f, 200, 200, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        const int i = scene.Place(c.type, 100, 100);
        ParticleRecord& p = scene.Particle(i);
        p.life = c.life;
        if (c.kelvin != 0)
            p.temp = c.kelvin;
        // Taken from the element table, so the cases hold just the change and stay valid if a base
        // colour is altered.
        const int colour = scene.sim.elementTable[c.type].Colour;
        const Drawn drawn = Draw(scene.sim, p);
        // The sums may pass 255, as the 500 of the delay line does, so the look is compared before
        // any limiting to the range of a channel.
        EXPECT_EQ(drawn.look.red, ((colour >> 16) & 0xFF) + c.red);
        EXPECT_EQ(drawn.look.green, ((colour >> 8) & 0xFF) + c.green);
        EXPECT_EQ(drawn.look.blue, (colour & 0xFF) + c.blue);
        EXPECT_EQ(drawn.look.flags, LookPlain);
        EXPECT_EQ(drawn.cacheable, 0);
    }
}

TEST(PoweredMaterials, Recipes)
{
    // The element that the recipe is named after comes first, followed by the two others it
    // involves.
    ExpectRecipe({"gravity pump", GPMP, PUMP, RPEL});
    ExpectRecipe({"storage", STOR, ETRD, PIPE});
}
