#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Every random draw of the game goes through here. The sequence is the C library's rand() sequence, kept per
// thread so that thumbnails rendered on a worker do not disturb the game's draws. Each thread starts from seed 1.

namespace RandomDetail {

// The C library's generator with a 128-byte table is an additive feedback over 31 words: each new word is the sum
// of the words 3 and 31 places back, and a draw is the new word without its lowest bit. The words are made a block
// at a time and the draws handed out from the block, so that a draw is a load and a count; the library seeds them.
inline constexpr int BlockSize = 512;
// The words a block is made from: the block's rule reaches 34 places back.
inline constexpr int History = 34;

struct Generator
{
    // Minus the number of draws left in `draws`: zero when the block is used up, or none was made yet.
    std::ptrdiff_t next;
    // Draws made into blocks since the sequence started, this block's included.
    long long made;
    bool seeded;
    // The History words before the next block, oldest first.
    uint32_t words[History + BlockSize];
    int draws[BlockSize];
};

// Zero until the thread's first draw, which finds no block and no seed and so starts from seed 1.
inline constinit thread_local Generator threadGenerator{};

// Makes the next block of draws and returns `next` for its first.
std::ptrdiff_t NextBlock();

} // namespace RandomDetail

// rand(): a number from 0 to 2^31 - 1.
inline int RandomInt()
{
    RandomDetail::Generator& generator = RandomDetail::threadGenerator;
    std::ptrdiff_t next = generator.next;
    if (next == 0) [[unlikely]]
        next = RandomDetail::NextBlock();
    generator.next = next + 1;
    const int draw = generator.draws[RandomDetail::BlockSize + next];
    // A draw is a word without its lowest bit, never negative: told so, the compiler takes a remainder by a
    // constant without the corrections for a negative dividend.
    if (draw < 0)
        __builtin_unreachable();
    return draw;
}

// For a scan that draws only at some of its steps, decided as it comes to them: the number RandomInt() would give,
// counted as drawn only when `wanted`, so that the choice costs no branch. Unwanted, it draws nothing and its number
// means nothing. Making the next block early changes no draw.
inline int RandomIntIf(bool wanted)
{
    RandomDetail::Generator& generator = RandomDetail::threadGenerator;
    std::ptrdiff_t next = generator.next;
    if (next == 0) [[unlikely]]
        next = RandomDetail::NextBlock();
    generator.next = next + wanted;
    const int draw = generator.draws[RandomDetail::BlockSize + next];
    if (draw < 0)
        __builtin_unreachable();
    return draw;
}

// The next N draws in order, as N calls of RandomInt() would give them: where the block holds that many, the count
// is asked and moved once for all of them.
template <int N> inline void RandomInts(int (&draws)[N])
{
    RandomDetail::Generator& generator = RandomDetail::threadGenerator;
    const std::ptrdiff_t next = generator.next;
    if (next > -N) [[unlikely]] {
        for (int& draw : draws)
            draw = RandomInt();
        return;
    }
    for (int k = 0; k < N; ++k)
        draws[k] = generator.draws[RandomDetail::BlockSize + next + k];
    generator.next = next + N;
}

// Restarts this thread's sequence, as srand() does.
void SeedRandom(unsigned seed);

// How many draws this thread has made since its sequence started (at its first draw or the last SeedRandom).
inline long long RandomDrawsMade()
{
    const RandomDetail::Generator& generator = RandomDetail::threadGenerator;
    return generator.made + generator.next;
}

// Passes over the next `count` draws as though they were made and their numbers not looked at.
inline void SkipRandomDraws(int count)
{
    RandomDetail::Generator& generator = RandomDetail::threadGenerator;
    const std::ptrdiff_t next = generator.next + count;
    // Within the block (`next` counts up to zero), the skip is a count; across its end, the draws are made.
    if (next > 0) [[unlikely]] {
        for (int draw = 0; draw < count; draw++)
            RandomInt();
        return;
    }
    generator.next = next;
}

// rand() % n == 0.
inline bool OneIn(int n)
{
    return RandomInt() % n == 0;
}

// rand() % outOf < chances.
inline bool Chance(int chances, int outOf)
{
    return RandomInt() % outOf < chances;
}

// rand() % n: a number from 0 to n - 1.
inline int RandomBelow(int n)
{
    return RandomInt() % n;
}

// rand() % (high - low + 1) + low.
inline int RandomBetween(int low, int high)
{
    return RandomInt() % (high - low + 1) + low;
}
