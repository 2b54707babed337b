/*
 * Exercises the elements that copy or convert others: the clone, its breakable kind and the
 * converter. What such a particle has learned sits in its ctype, with tmp as an extra detail (the
 * melted material, the rule of life, or the converter's filter). Tests either let it learn from a
 * neighbour or write these fields directly, then advance whole frames or just the one particle
 * through UpdateOnly. Seeds are set where the number or place of the products depends on draws.
 */
#include "base/Random.h"
#include "elements/ElementChecks.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

TEST(Clone, LearnsWhatTouchesItAndThenMakesOneAFrame)
{
    SeedRandom(1);
    Scene scene;
    const int clone = scene.Place(CLNE, 100, 100);
    scene.Place(WATR, 100, 101);

    scene.RunFrames(1);
    // The first frame is spent on learning alone, so there is still just the one water particle.
    EXPECT_EQ(scene.Particle(clone).ctype, WATR);
    EXPECT_EQ(scene.Count(WATR), 1);

    scene.RunFrames(20);
    EXPECT_GT(scene.Count(WATR), 5);
    // At most one new particle a frame: the original plus 20 makes 21. The lower bound is loose
    // because some attempts may produce nothing.
    EXPECT_LE(scene.Count(WATR), 21);
    EXPECT_EQ(scene.Particle(clone).ctype, WATR);
}

TEST(Clone, PassesOverOtherClones)
{
    const struct
    {
        const char* what;
        int first, second; // at (99, 100) and (101, 100); 0 for none
        int learned;
    } cases[] = {
        {"water and a breakable clone", WATR, BCLN, WATR},
        {"other clones", BCLN, PCLN, 0},
        {"a photon over glass", GLAS, 0, PHOT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.sim.gravityMode = GravityNone;
        const int clone = scene.Place(CLNE, 100, 100);
        scene.Place(c.first, 99, 100);
        if (c.second)
            scene.Place(c.second, 101, 100);
        // The photon shares the pixel with the glass placed above, and -3 as the first argument
        // lets it be put there. Learning PHOT rather than GLAS shows that the photon at a pixel is
        // looked at first.
        if (c.learned == PHOT)
            scene.sim.PlaceParticle(-3, 99, 100, PHOT, -1);
        UpdateOnly(scene, clone);
        EXPECT_EQ(scene.Particle(clone).ctype, c.learned);
    }
}

TEST(Clone, LavaRemembersOnlyWhatMeltsIntoLava)
{
    const struct
    {
        // For lava, the clone's tmp names the material it came from, and the new lava carries that
        // in its ctype. Water does not melt into lava, so it is dropped and 0 is stored.
        int meltedFrom, made;
    } cases[] = {{METL, METL}, {WATR, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meltedFrom);
        SeedRandom(1);
        Scene scene;
        scene.sim.gravityMode = GravityNone;
        const int clone = scene.Place(CLNE, 100, 100);
        scene.Particle(clone).ctype = LAVA;
        scene.Particle(clone).tmp = c.meltedFrom;
        // Stays -1 until some lava turns up. Several updates are allowed, since one of them may
        // make nothing.
        int made = -1;
        for (int frame = 0; frame < 20 && made < 0; ++frame) {
            UpdateOnly(scene, clone);
            for (int dx = -1; dx <= 1 && made < 0; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (scene.TypeAt(100 + dx, 100 + dy) == LAVA)
                        made = scene.At(100 + dx, 100 + dy);
        }
        // Must stop the test here: -1 is not a particle index, and the next line would use it as
        // one.
        ASSERT_GE(made, 0);
        EXPECT_EQ(scene.Particle(made).ctype, c.made);
    }
}

TEST(Clone, MakesLightningOnlyNowAndThen)
{
    SeedRandom(1);
    Scene scene;
    const int clone = scene.Place(CLNE, 100, 100);
    scene.Particle(clone).ctype = LIGH;
    int made = 0;
    for (int frame = 0; frame < 300; ++frame) {
        UpdateOnly(scene, clone);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (scene.TypeAt(100 + dx, 100 + dy) == LIGH) {
                    ++made;
                    // Removing each bolt keeps it from being counted again on the next pass and
                    // frees its pixel for another.
                    scene.sim.RemoveParticle(scene.At(100 + dx, 100 + dy));
                }
    }
    EXPECT_GT(made, 0);
    // Fewer than 30 in 300 updates, so below one in ten, where an ordinary element could come
    // almost every time.
    EXPECT_LT(made, 30);
}

TEST(Clone, MakesLifeOfItsRule)
{
    SeedRandom(1);
    Scene scene;
    const int clone = scene.Place(CLNE, 100, 100);
    scene.Particle(clone).ctype = LIFE;
    scene.Particle(clone).tmp = 4;
    for (int frame = 0; frame < 5; ++frame)
        UpdateOnly(scene, clone);
    // Without this the loop below would pass even if no life had been made.
    ASSERT_GT(scene.Count(LIFE), 0);
    // lastParticleIndex is itself a valid index, hence the inclusive bound.
    for (int i = 0; i <= scene.sim.lastParticleIndex; ++i)
        if (scene.Particle(i).type == LIFE) {
            EXPECT_EQ(scene.Particle(i).ctype, 4);
        }
}

TEST(BreakableClone, BreaksAbovePressureFourAndThenDriftsUntilItIsGone)
{
    // The limit is strict: exactly 4 leaves the clone whole. The air moves in both cases, so the
    // unbroken clone's zero vx shows that it ignores the wind until it breaks.
    const struct
    {
        float pressure;
        bool breaks;
    } cases[] = {{5.0f, true}, {4.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressure);
        SeedRandom(1);
        Scene scene;
        const int clone = scene.Place(BCLN, 100, 100);
        scene.SetPressure(100, 100, c.pressure);
        scene.sim.velocityX[100 / CELL][100 / CELL] = 1.0f;
        UpdateOnly(scene, clone);
        if (!c.breaks) {
            EXPECT_EQ(scene.Particle(clone).life, 0);
            EXPECT_EQ(scene.Particle(clone).vx, 0.0f);
            continue;
        }
        // Breaking starts a countdown in life at a random value from 80 to 119. The run below is
        // sized from the value actually drawn, with two frames to spare.
        const int life = scene.Particle(clone).life;
        EXPECT_GE(life, 80);
        EXPECT_LE(life, 119);
        EXPECT_GT(scene.Particle(clone).vx, 0.0f);
        scene.RunFrames(life + 2);
        EXPECT_EQ(scene.Count(BCLN), 0);
    }
}

TEST(Converter, RecreatesItsNeighboursAsItsElement)
{
    // A filter in tmp limits conversion to one element, so with SAND the stone stays stone. Both 0
    // and a number that is no known element count as no filter.
    const struct
    {
        const char* what;
        int filter;
        int sandBecomes, stoneBecomes;
    } cases[] = {{"no filter", 0, WATR, WATR}, {"sand only", SAND, WATR, STNE}, {"an unknown filter", 146, WATR, WATR}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        const int converter = scene.Place(CONV, 100, 100);
        scene.Particle(converter).ctype = WATR;
        scene.Particle(converter).tmp = c.filter;
        const int sand = scene.Place(SAND, 99, 100);
        // A temperature unlike water's default, so that a mere change of type, which would keep
        // 500, can be told from a real recreation.
        scene.Particle(sand).temp = 500.0f;
        const int stone = scene.Place(STNE, 101, 100);
        scene.Place(DMND, 100, 99);
        scene.Place(CONV, 100, 101);

        UpdateOnly(scene, converter);

        EXPECT_EQ(scene.Particle(sand).type, c.sandBecomes);
        // The particle keeps its index; it is rebuilt in place rather than removed and replaced by
        // another.
        EXPECT_EQ(scene.At(99, 100), sand);
        // Recreated: the particle starts afresh as the new element.
        EXPECT_FLOAT_EQ(scene.Particle(sand).temp, scene.sim.elementTable[WATR].Temperature);
        EXPECT_EQ(scene.Particle(stone).type, c.stoneBecomes);
        EXPECT_EQ(scene.TypeAt(100, 99), DMND);
        EXPECT_EQ(scene.TypeAt(100, 101), CONV);
    }
}

TEST(Converter, LearnsTheLastThingItsScanMeets)
{
    // The scan goes column by column; a photon counts before the particle at its pixel.
    const struct
    {
        int photonX;
        int learned;
    } cases[] = {{101, PHOT}, {99, METL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.photonX);
        Scene scene;
        const int converter = scene.Place(CONV, 100, 100);
        scene.Place(METL, 100, 101);
        ASSERT_GE(scene.sim.PlaceParticle(-3, c.photonX, 100, PHOT, -1), 0);
        UpdateOnly(scene, converter);
        EXPECT_EQ(scene.Particle(converter).ctype, c.learned);
    }
}

TEST(Converter, CarriesTheRuleOfLife)
{
    Scene scene;
    const int converter = scene.Place(CONV, 100, 100);
    scene.sim.PlaceParticle(-1, 101, 100, LIFE, 5);
    UpdateOnly(scene, converter);
    // The converter packs both into ctype: the element in the low eight bits and the rule above
    // them. The life it makes gets the bare rule, 5, in its own ctype.
    EXPECT_EQ(scene.Particle(converter).ctype, 5 << 8 | LIFE);

    const int sand = scene.Place(SAND, 99, 100);
    UpdateOnly(scene, converter);
    EXPECT_EQ(scene.Particle(sand).type, LIFE);
    EXPECT_EQ(scene.Particle(sand).ctype, 5);

    // A rule that does not exist is learned afresh rather than used; a save may hold any value.
    for (const int ctype : {24 << 8 | LIFE, -1, static_cast<int>(0x80000000u | LIFE)}) {
        scene.Particle(converter).ctype = ctype;
        UpdateOnly(scene, converter);
        EXPECT_EQ(scene.Particle(converter).ctype & 0xFF, LIFE);
        // Compared as unsigned so that a negative ctype left in place, such as -1, becomes a huge
        // number and fails. The highest rule accepted is 23.
        EXPECT_LE(static_cast<unsigned>(scene.Particle(converter).ctype), 23u << 8 | 0xFFu);
    }
}

TEST(Clones, Recipes)
{
    ExpectRecipe({"clone", CLNE, ETRD, PCLN});
    ExpectRecipe({"breakable clone", BCLN, ETRD, PBCN});
}
