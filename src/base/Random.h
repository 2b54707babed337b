#pragma once

#include <cstdint>
#include <cstdlib>

// Every random draw of the game goes through here. The sequence is the C library's rand() sequence, kept per
// thread so that thumbnails rendered on a worker do not disturb the game's draws. Each thread starts from seed 1.

namespace RandomDetail {

// The C library's reentrant generator with a 128-byte table: an additive feedback over 31 words, stepped here
// inline since the particle loop draws on nearly every particle. The library seeds it.
struct Generator
{
    random_data data;
    char table[128];
    bool seeded;
};

// Zero until the thread's first draw seeds it.
extern constinit thread_local Generator threadGenerator;

void SeedFirstUse();

} // namespace RandomDetail

// rand(): a number from 0 to 2^31 - 1.
inline int RandomInt()
{
    RandomDetail::Generator& generator = RandomDetail::threadGenerator;
    if (!generator.seeded)
        RandomDetail::SeedFirstUse();
    random_data& data = generator.data;
    const uint32_t sum = static_cast<uint32_t>(*data.fptr) + static_cast<uint32_t>(*data.rptr);
    *data.fptr = static_cast<int32_t>(sum);
    if (++data.fptr >= data.end_ptr) {
        data.fptr = data.state;
        ++data.rptr;
    } else if (++data.rptr >= data.end_ptr) {
        data.rptr = data.state;
    }
    return static_cast<int>(sum >> 1);
}

// Restarts this thread's sequence, as srand() does.
void SeedRandom(unsigned seed);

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
