/*
 * Holds the chance helpers against values worked out by hand: the chance of at least one success,
 * the random fraction, and the cumulative tables from which BinomialSampler picks. Where
 * randomness is involved the generator is seeded, and Pick gets its fraction as an argument, so
 * the results repeat exactly.
 */
#include "elements/Probability.h"
#include "base/Random.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Probability, ChanceOfAtLeastOneGrowsWithTheNumberOfTrials)
{
    // The chance is 1 - (1 - p)^n: three trials at 0.5 give 1 - 0.125 = 0.875, and no trials give
    // 0.
    const struct
    {
        int n;
        float p, expected;
    } cases[] = {
        {1, 1.0f / 48, 0.020833334f}, {48, 1.0f / 48, 0.63598f}, {0, 0.5f, 0.0f}, {3, 0.5f, 0.875f}, {5, 1.0f, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ChanceOfAtLeastOne(c.n, c.p), c.expected, 1e-5) << c.n << " trials of " << c.p;
}

TEST(Probability, RandomFractionScalesOneDrawIntoTheUnitInterval)
{
    SeedRandom(21);
    std::vector<int> draws;
    for (int k = 0; k < 1000; ++k)
        draws.push_back(RandomInt());
    // The same seed replays the same sequence, so each fraction meets the integer it was made
    // from. A RandomFraction that took more than one draw would fall out of step here.
    SeedRandom(21);
    for (const int draw : draws) {
        const float fraction = RandomFraction();
        EXPECT_GE(fraction, 0.0f);
        EXPECT_LT(fraction, 1.0f);
        EXPECT_FLOAT_EQ(fraction, static_cast<float>(draw / 2147483648.0));
    }
}

TEST(Probability, BinomialTablesAreCumulative)
{
    // Entry k is the chance of at most k successes: three trials at 0.5 give 1/8, 4/8, 7/8 and
    // 8/8. Entries past n stay at 1, and a table shorter than n + 1 ends below 1.
    const struct
    {
        unsigned n;
        float p;
        int size;
        std::vector<float> table;
    } cases[] = {
        {1, 0.01f, 4, {0.99f, 1.0f, 1.0f, 1.0f}},
        {3, 0.5f, 4, {0.125f, 0.5f, 0.875f, 1.0f}},
        {2, 0.5f, 2, {0.25f, 0.75f}},
        {5, 0.5f, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << ", p " << c.p);
        const BinomialSampler sampler(c.n, c.p, c.size);
        ASSERT_EQ(sampler.Table().size(), c.table.size());
        for (std::size_t k = 0; k < c.table.size(); ++k)
            EXPECT_FLOAT_EQ(sampler.Table()[k], c.table[k]);
    }
}

TEST(Probability, BinomialPicksFindTheFirstEntryAboveTheFraction)
{
    const BinomialSampler oneTrial(1, 0.01f, 4);
    const BinomialSampler threeTrials(3, 0.5f, 4);
    // Zero or one success in 1000 even trials is so unlikely that both entries are practically 0,
    // and a pick runs off the end.
    const BinomialSampler twoOfMany(1000, 0.5f, 2);
    const BinomialSampler empty(1, 0.5f, 0);
    const struct
    {
        // The comparison is strict: for three trials 0.5 equals entry 1, so the pick is 2. With no
        // entry above the fraction the table size comes back, which is 0 for an empty table.
        const BinomialSampler& sampler;
        float u;
        int expected;
    } cases[] = {
        {oneTrial, 0.0f, 0},    {oneTrial, 0.5f, 0},    {oneTrial, 0.995f, 1},
        {oneTrial, 1.0f, 4},    {threeTrials, 0.2f, 1}, {threeTrials, 0.5f, 2},
        {threeTrials, 0.9f, 3}, {twoOfMany, 0.5f, 2},   {empty, 0.5f, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.sampler.Pick(c.u), c.expected) << "u " << c.u;
}

TEST(Probability, BinomialCoefficientsOfLargeCountsStayFinite)
{
    // So many trials that the chance of none underflows: every entry is 0, and every pick the table size.
    const BinomialSampler sampler(2000000000u, 0.01f, 5);
    for (const float entry : sampler.Table())
        EXPECT_EQ(entry, 0.0f);
    EXPECT_EQ(sampler.Pick(0.3f), 5);
}
