// The rules that work two channels in one word must give exactly what each channel's own arithmetic gives.
#include "graphics/PixelOps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>

namespace {

// Levels at both ends of a channel and round its middle, where a carry out of one lane would show in the next.
constexpr int Levels[] = {0, 1, 2, 127, 128, 200, 254, 255};
constexpr uint32_t TopByte = 0xFF000000u;

uint32_t Word(int r, int g, int b)
{
    return PixelOps::PackColour(r, g, b);
}

} // namespace

TEST(PixelOps, MixingMatchesEachChannelMixedOnItsOwn)
{
    int mismatches = 0;
    for (int fresh : Levels)
        for (int old : Levels)
            for (int a = 0; a <= 255; a++) {
                const int freshChannels[3] = {fresh, 255 - fresh, fresh};
                const int oldChannels[3] = {old, old, 255 - old};
                int expected[3];
                for (int c = 0; c < 3; c++)
                    expected[c] = (freshChannels[c] * a + oldChannels[c] * (255 - a)) >> 8;
                const uint32_t oldWord = Word(oldChannels[0], oldChannels[1], oldChannels[2]) | TopByte;
                const uint32_t mixed =
                    PixelOps::Blend(oldWord, freshChannels[0], freshChannels[1], freshChannels[2], a);
                const uint32_t want =
                    a == 255 ? Word(fresh, 255 - fresh, fresh) : Word(expected[0], expected[1], expected[2]);
                if (mixed != want && ++mismatches <= 3)
                    ADD_FAILURE() << "fresh " << fresh << ", old " << old << ", alpha " << a << ": " << std::hex
                                  << mixed << " instead of " << want;
            }
    EXPECT_EQ(mismatches, 0);
}

TEST(PixelOps, SaturatingSumsMatchEachChannelSummedOnItsOwn)
{
    for (int x : Levels)
        for (int y : Levels) {
            const int word[3] = {x, 255 - x, y};
            const int added[3] = {y, x, 255 - y};
            const uint32_t sum = PixelOps::AddChannelsSaturated(Word(word[0], word[1], word[2]) | TopByte,
                                                                Word(added[0], added[1], added[2]) | TopByte);
            EXPECT_EQ(sum, Word(std::min(255, word[0] + added[0]), std::min(255, word[1] + added[1]),
                                std::min(255, word[2] + added[2])))
                << x << " and " << y;
        }
}

// Every word of a row takes its own alpha, up to the largest the row allows, and rows of any length end in words
// added one by one; the words beyond the row stay as they were.
TEST(PixelOps, AddingAlongARowMatchesAddingEachWord)
{
    std::mt19937 random(5);
    const auto level = [&] { return Levels[random() % std::size(Levels)]; };
    for (int round = 0; round < 2000; round++) {
        uint32_t words[16], want[16];
        int alphas[16];
        const int count = static_cast<int>(random() % 14);
        const int r = level(), g = level(), b = level();
        for (int k = 0; k < 16; k++) {
            words[k] = Word(level(), level(), level()) | (random() % 2 == 0 ? TopByte : 0);
            alphas[k] = round % 4 == 0 ? 32767 : static_cast<int>(random() % (round % 2 == 0 ? 256 : 32768));
            want[k] = k < count ? PixelOps::Add(words[k], r, g, b, alphas[k]) : words[k];
        }
        PixelOps::AddAlongRow(words, count, r, g, b, alphas);
        for (int k = 0; k < 16; k++)
            ASSERT_EQ(words[k], want[k]) << "round " << round << ", word " << k << " of " << count;
    }
}
