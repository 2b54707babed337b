/*
 * Calls TryCombination directly on one particle, without running a frame, and checks that eight
 * catalysts around it are used up to change it, while anything less leaves the scene alone. Ring
 * builds the surroundings and Combine makes the call. The tests also count the random draws the
 * rule takes, by seeding the shared generator just before the call and comparing the next number
 * with FirstDraw or SecondDraw. Both helpers reseed that generator, so the number to compare has
 * to be drawn before they run.
 */
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

constexpr int Offsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

// A particle of the element at (x, y) inside a ring of the catalyst.
int Ring(Scene& scene, int type, int catalyst, int x, int y)
{
    const int i = scene.Place(type, x, y);
    for (const auto& offset : Offsets)
        scene.Place(catalyst, x + offset[0], y + offset[1]);
    return i;
}

// A secondResult of 0 is the same as NONE: the particle can then only become result.
int Combine(Scene& scene, int i, int x, int y, int catalyst, int result, int secondResult = 0)
{
    const ParticleUpdate self{scene.sim, i, x, y, 0, 0};
    return self.TryCombination(catalyst, result, secondResult);
}

// The first draw of the generator after seeding it.
int FirstDraw(unsigned seed)
{
    SeedRandom(seed);
    return RandomInt();
}

int SecondDraw(unsigned seed)
{
    SeedRandom(seed);
    RandomInt();
    return RandomInt();
}

} // namespace

TEST(Combination, AFullRingOfCatalystTurnsTheParticleAndVanishes)
{
    Scene scene;
    const int i = Ring(scene, DCEL, ETRD, 100, 100);
    ASSERT_GE(i, 0);
    // Checked beforehand, so that the flag found set at the end must come from the combination.
    ASSERT_FALSE(scene.sim.elementsAcquired[ACEL]);

    EXPECT_EQ(Combine(scene, i, 100, 100, ETRD, ACEL), 1);

    EXPECT_EQ(scene.At(100, 100), i);
    EXPECT_EQ(scene.TypeAt(100, 100), ACEL);
    for (const auto& offset : Offsets)
        EXPECT_EQ(scene.TypeAt(100 + offset[0], 100 + offset[1]), NONE);
    EXPECT_EQ(scene.Count(ETRD), 0);
    EXPECT_TRUE(scene.sim.elementsAcquired[ACEL]);
}

TEST(Combination, AnIncompleteRingChangesNothingAndDrawsNothing)
{
    // What stands at (101, 101) instead of the eighth catalyst.
    const struct
    {
        const char* what;
        int type; // 0 leaves the pixel empty
    } cases[] = {{"empty pixel", NONE}, {"another element", STNE}, {"energy particle", PHOT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        const int i = scene.Place(DCEL, 100, 100);
        for (const auto& offset : Offsets)
            if (offset[0] != 1 || offset[1] != 1)
                scene.Place(ETRD, 100 + offset[0], 100 + offset[1]);
        if (c.type != NONE) {
            // If this placement failed, the case would silently repeat the empty pixel one.
            ASSERT_GE(scene.Place(c.type, 101, 101), 0);
        }

        // Seeded after the scene is built, so that draws made while placing cannot shift the
        // count.
        SeedRandom(7);
        EXPECT_EQ(Combine(scene, i, 100, 100, ETRD, ACEL), 0);
        // Kept in a variable because the order in which macro arguments are evaluated is not
        // fixed, and FirstDraw reseeds.
        const int next = RandomInt();
        EXPECT_EQ(next, FirstDraw(7));

        EXPECT_EQ(scene.TypeAt(100, 100), DCEL);
        EXPECT_EQ(scene.Count(ETRD), 7);
    }
}

TEST(Combination, TheSecondResultComesWithEvenDraws)
{
    unsigned evenSeed = 0, oddSeed = 0;
    // Zero means not found yet, so seeds start at 1. A later seed of the same parity overwrites
    // the earlier one: if 1 and 2 draw even and 3 odd, the pair is 2 and 3.
    for (unsigned seed = 1; evenSeed == 0 || oddSeed == 0; ++seed)
        (FirstDraw(seed) % 2 == 0 ? evenSeed : oddSeed) = seed;

    const struct
    {
        unsigned seed;
        int secondResult;
        int expected;
    } cases[] = {
        {evenSeed, DCEL, DCEL},
        {oddSeed, DCEL, ACEL},
        {evenSeed, NONE, ACEL},
        {oddSeed, NONE, ACEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", second result " << c.secondResult);
        Scene scene;
        // GLAS is neither of the results, so an unchanged particle cannot pass for a converted
        // one.
        const int i = Ring(scene, GLAS, ETRD, 100, 100);
        SeedRandom(c.seed);
        EXPECT_EQ(Combine(scene, i, 100, 100, ETRD, ACEL, c.secondResult), 1);
        EXPECT_EQ(scene.TypeAt(100, 100), c.expected);
        // Exactly one draw, also when there is only one result.
        const int next = RandomInt();
        EXPECT_EQ(next, SecondDraw(c.seed));
    }
}

TEST(Combination, SharedCatalystsServeOnlyTheFirstParticle)
{
    Scene scene;
    // Two candidates two pixels apart; the column between them belongs to both rings.
    const int first = Ring(scene, DCEL, ETRD, 100, 100);
    const int second = Ring(scene, DCEL, ETRD, 102, 100);

    EXPECT_EQ(Combine(scene, first, 100, 100, ETRD, ACEL), 1);
    EXPECT_EQ(Combine(scene, second, 102, 100, ETRD, ACEL), 0);

    EXPECT_EQ(scene.TypeAt(100, 100), ACEL);
    EXPECT_EQ(scene.TypeAt(102, 100), DCEL);
    // Two rings of 8 sharing 3 pixels make 13 catalysts; the first combination takes 8, which
    // leaves the second particle 5.
    EXPECT_EQ(scene.Count(ETRD), 5);
}
