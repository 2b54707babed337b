/*
 * Checks lightning from the strike of a single bolt down to the helpers that draw its segments and
 * search its surroundings. Strike runs the behaviour once, and tmp2 carries the stage of a bolt
 * from one update to the next: positive values still have to act, 0 is plain body and -1 is spent.
 * The drawing tests call DrawLineOfType and DrawSegment directly with fixed end points, so the
 * pixels reached can be listed or counted.
 */
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "elements/explosives/Element_LIGH.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

int Strike(Scene& scene, int i)
{
    const ParticleRecord& p = scene.sim.particles[i];
    return Element_LIGH::Behaviour(ParticleUpdate{scene.sim, i, PixelOf(p.x), PixelOf(p.y), 6, 8});
}

} // namespace

TEST(Lightning, ABoltHeatsAndPressurisesByItsPower)
{
    Scene scene;
    SeedRandom(1);
    // Ambient heat is switched on because the air's temperature is checked below.
    scene.sim.aheat_enable = 1;
    const int bolt = scene.sim.PlaceParticle(-1, 100, 100, LIGH, 20); // brush size 20: power 1950
    ASSERT_FLOAT_EQ(scene.Particle(bolt).temp, 3000);
    const int diamond = scene.Place(DMND, 101, 100);
    const int stone = scene.Place(STNE, 99, 100);
    // The temperatures are noted before the strike, as the expected values are gains on top of
    // them.
    const float diamondTemp = scene.Particle(diamond).temp;
    const float stoneTemp = scene.Particle(stone).temp;
    const float heat = scene.sim.AmbientHeatAt(100, 100);

    EXPECT_EQ(Strike(scene, bolt), 1);

    // The gains are fractions of the power 1950: a fiftieth for the air, a tenth for diamond and
    // 1950 / 1.3 = 1500 for stone. The pressure is a whole number, so 4.875 is cut to 4.
    EXPECT_FLOAT_EQ(scene.sim.AmbientHeatAt(100, 100), heat + 39);
    EXPECT_FLOAT_EQ(scene.Particle(diamond).temp, diamondTemp + 195);
    EXPECT_FLOAT_EQ(scene.Particle(stone).temp, stoneTemp + 1950 / 1.3f);
    EXPECT_FLOAT_EQ(scene.sim.PressureAt(100, 100), 4); // one conducting neighbour, 1950 / 400
}

TEST(Lightning, ItSparksIdleConductorsAndTurnsOxygenIntoThunder)
{
    Scene scene;
    SeedRandom(1);
    const int bolt = scene.Place(LIGH, 100, 100);
    const int idle = scene.Place(METL, 101, 100);
    const int busy = scene.Place(METL, 99, 100);
    // A conductor with life above 0 is still recovering from its last spark and cannot take
    // another.
    scene.Particle(busy).life = 3;
    const int oxygen = scene.Place(O2, 100, 102);

    Strike(scene, bolt);

    EXPECT_EQ(scene.Particle(idle).type, SPRK);
    EXPECT_EQ(scene.Particle(busy).type, METL);
    EXPECT_EQ(scene.Particle(oxygen).type, THDR);
}

TEST(Lightning, ABoltGrowsOnceAndIsGoneAtItsSecondUpdate)
{
    Scene scene;
    SeedRandom(1);
    const int bolt = scene.sim.PlaceParticle(-1, 300, 100, LIGH, 20);

    Strike(scene, bolt);
    // The -1 marks the bolt as spent, and the next update removes it.
    EXPECT_EQ(scene.Particle(bolt).tmp2, -1);
    EXPECT_GT(scene.Count(LIGH), 10); // a segment of about thirty pixels
    Strike(scene, bolt);
    EXPECT_EQ(scene.Particle(bolt).type, NONE);

    // None of these states grows a new segment, so the count stays at 1. The last one would grow
    // by its tmp2, but its life has run down to 1.
    const struct
    {
        int tmp2, life, becomes;
    } states[] = {{3, 20, 0}, {0, 20, -1}, {1, 1, -1}};
    for (const auto& state : states) {
        SCOPED_TRACE(state.tmp2);
        Scene quiet;
        const int i = quiet.Place(LIGH, 100, 100);
        quiet.Particle(i).tmp2 = state.tmp2;
        quiet.Particle(i).life = state.life;
        Strike(quiet, i);
        EXPECT_EQ(quiet.Particle(i).tmp2, state.becomes);
        EXPECT_EQ(quiet.Count(LIGH), 1);
    }
}

TEST(Lightning, ASegmentVisitsTheLinesPixelsAndTheLastOneGrowsOn)
{
    Scene scene;
    SeedRandom(1);
    // Drawing with dust shows that the type is passed through. The line rises by one pixel over
    // three, so the step falls in the middle, between x 11 and 12.
    Element_LIGH::DrawLineOfType(scene.sim, 10, 10, 13, 11, DUST, 3000, 30, 45, 1);

    const int visited[4][2] = {{10, 10}, {11, 10}, {12, 11}, {13, 11}};
    for (const auto& pixel : visited)
        EXPECT_EQ(scene.TypeAt(pixel[0], pixel[1]), DUST);
    EXPECT_EQ(scene.Count(DUST), 4);
    const ParticleRecord& body = scene.Particle(scene.At(11, 10));
    EXPECT_EQ(body.life, 30);
    EXPECT_EQ(body.tmp2, 0);
    EXPECT_EQ(body.tmp, 45);
    EXPECT_FLOAT_EQ(body.temp, 3000);
    const ParticleRecord& last = scene.Particle(scene.At(13, 11));
    // The end pixel lives shorter than the body's 30 and gets a tmp2 of 1 or 2, which makes it
    // grow on when it is updated.
    EXPECT_TRUE(last.life == 19 || last.life == 20);
    EXPECT_TRUE(last.tmp2 == 1 || last.tmp2 == 2);
}

TEST(Lightning, VoidsAndHolesStopASegmentWhileOtherMatterIsPassedOver)
{
    const struct
    {
        const char* what;
        int blocker, ctype, tmp, life;
        bool passes;
    } cases[] = {
        {"void", VOID, 0, 0, 0, false},
        {"void that lets lightning through", VOID, LIGH, 1, 0, true},
        {"weak powered void", PVOD, 0, 0, 9, true},
        {"powered void", PVOD, 0, 0, 10, false},
        {"black hole", BHOL, 0, 0, 0, false},
        {"metal", METL, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        const int blocker = scene.Place(c.blocker, 104, 100);
        ParticleRecord& b = scene.Particle(blocker);
        b.ctype = c.ctype;
        b.tmp = c.tmp;
        b.life = c.life;

        // The blocker stands at x 104 on the line from 100 to 110. Lightning at 103 shows that the
        // segment got that far, and the pixel at 106 shows whether it went on.
        Element_LIGH::DrawSegment(scene.sim, 100, 100, 110, 100, 3000, 30, 0, 1);

        EXPECT_EQ(scene.TypeAt(104, 100), c.blocker);
        EXPECT_EQ(scene.TypeAt(103, 100), LIGH);
        EXPECT_EQ(scene.TypeAt(106, 100) == LIGH, c.passes);
    }
}

TEST(Lightning, ASegmentStopsAtTheEdgeOfTheField)
{
    Scene scene;
    Element_LIGH::DrawSegment(scene.sim, 5, 100, -20, 100, 3000, 30, 180, 1);
    // The pixels x 5 down to 0 are drawn, and the line ends there instead of going on towards -20.
    EXPECT_EQ(scene.Count(LIGH), 6);
}

TEST(Lightning, TheNearestParticleIgnoresSpentOnesAndEnergy)
{
    Scene scene;
    const int bolt = scene.Place(LIGH, 100, 100);
    scene.Place(STNE, 101, 100); // life 0
    scene.Place(NEUT, 102, 100);
    const int far = scene.Place(FIRE, 150, 100);

    // A limit of -1 means no limit. The fire is 50 pixels away, so a limit of 40 excludes it and
    // the result is -1.
    EXPECT_EQ(Element_LIGH::NearestParticle(scene.sim, bolt, -1), far);
    EXPECT_EQ(Element_LIGH::NearestParticle(scene.sim, bolt, 40), -1);
}

TEST(Lightning, FindingANeighbourSkipsPixelsOutsideTheField)
{
    Scene scene;
    // At x 1 the search of radius two reaches x -1, outside the field. The metal at offset (2, 1)
    // must still be found.
    const int bolt = scene.Place(LIGH, 1, 100);
    const int metal = scene.Place(METL, 3, 101);
    EXPECT_EQ(Element_LIGH::FindNeighbourOfType(scene.sim, bolt, METL), metal);
    EXPECT_EQ(Element_LIGH::FindNeighbourOfType(scene.sim, bolt, GLAS), -1);
}
