#include "base/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

TEST(RandomThreads, EachThreadStartsFromSeedOne)
{
    SeedRandom(99);
    std::vector<int> worker;
    std::thread thread([&] { worker = OwnDraws(100); });
    thread.join();
    EXPECT_EQ(worker, LibraryDraws(1, 100));
}
