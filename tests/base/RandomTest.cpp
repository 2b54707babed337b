#include "base/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <thread>
#include <vector>

namespace {

std::vector<int> LibraryDraws(unsigned seed, int count)
{
    std::srand(seed);
    std::vector<int> draws(count);
    for (int& draw : draws)
        draw = std::rand();
    return draws;
}

std::vector<int> OwnDraws(int count)
{
    std::vector<int> draws(count);
    for (int& draw : draws)
        draw = RandomInt();
    return draws;
}

} // namespace

// Thousands of draws pass the generator's table end many times over; every seed must give rand()'s sequence.
TEST(Random, DrawsFollowTheLibrarySequenceForEverySeed)
{
    constexpr int Draws = 5000;
    for (const unsigned seed : {1u, 2u, 7u, 12345u, 4000000000u}) {
        SeedRandom(seed);
        EXPECT_EQ(OwnDraws(Draws), LibraryDraws(seed, Draws)) << "seed " << seed;
    }
}

// The count goes on across the generator's blocks and starts again with the sequence.
TEST(Random, CountsTheDrawsSinceTheSequenceStarted)
{
    SeedRandom(5);
    EXPECT_EQ(RandomDrawsMade(), 0);
    OwnDraws(1500);
    EXPECT_EQ(RandomDrawsMade(), 1500);
    SeedRandom(5);
    EXPECT_EQ(RandomDrawsMade(), 0);
    EXPECT_EQ(OwnDraws(3), LibraryDraws(5, 3));
    EXPECT_EQ(RandomDrawsMade(), 3);
}

// Draws taken several at once, from every place in a block and across its end, come in the sequence's order and
// are counted as single draws are.
TEST(Random, DrawsTakenAtOnceFollowTheSequenceAcrossBlockEnds)
{
    constexpr int Rounds = 700;
    SeedRandom(3);
    std::vector<int> own;
    for (int round = 0; round < Rounds; ++round) {
        int four[4];
        RandomInts(four);
        own.insert(own.end(), std::begin(four), std::end(four));
        if (round % 3 == 0)
            own.push_back(RandomInt());
    }
    EXPECT_EQ(RandomDrawsMade(), static_cast<long long>(own.size()));
    EXPECT_EQ(own, LibraryDraws(3, static_cast<int>(own.size())));
}

// Draws wanted only now and then, across the ends of blocks, are the sequence's own and counted as single draws are;
// the unwanted ones draw nothing.
TEST(Random, DrawsTakenOnlyWhenWantedFollowTheSequence)
{
    constexpr int Steps = 3000;
    SeedRandom(9);
    std::vector<int> own;
    for (int step = 0; step < Steps; ++step) {
        const bool wanted = step % 7 == 1 || step % 3 == 0;
        const int draw = RandomIntIf(wanted);
        if (wanted)
            own.push_back(draw);
        if (step % 5 == 0)
            own.push_back(RandomInt());
    }
    EXPECT_EQ(RandomDrawsMade(), static_cast<long long>(own.size()));
    EXPECT_EQ(own, LibraryDraws(9, static_cast<int>(own.size())));
}

// Skipping draws leaves the sequence where making them would: within a block, up to its end, across it, and right
// after seeding, before any block is made.
TEST(Random, SkippedDrawsLeaveTheSequenceWhereDrawsWould)
{
    const struct
    {
        int before, skipped;
    } cases[] = {{0, 10}, {3, 10}, {502, 10}, {507, 5}, {507, 6}, {511, 1}, {512, 10}, {100, 0}, {20, 1200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " then " << c.skipped);
        SeedRandom(3);
        OwnDraws(c.before);
        SkipRandomDraws(c.skipped);
        EXPECT_EQ(RandomDrawsMade(), c.before + c.skipped);
        const std::vector<int> expected = LibraryDraws(3, c.before + c.skipped + 20);
        EXPECT_EQ(OwnDraws(20), std::vector<int>(expected.end() - 20, expected.end()));
    }
}

TEST(RandomThreads, EachThreadStartsFromSeedOne)
{
    SeedRandom(99);
    const std::vector<int> before = OwnDraws(10);
    std::vector<int> worker;
    std::thread thread([&] { worker = OwnDraws(1000); });
    thread.join();
    EXPECT_EQ(worker, LibraryDraws(1, 1000));
    // The worker's draws leave this thread's sequence where it was.
    const std::vector<int> expected = LibraryDraws(99, 20);
    EXPECT_EQ(before, std::vector<int>(expected.begin(), expected.begin() + 10));
    EXPECT_EQ(OwnDraws(10), std::vector<int>(expected.begin() + 10, expected.end()));
}
