#pragma once

// Every random draw of the game goes through here. The sequence is the C library's rand() sequence, kept per
// thread so that thumbnails rendered on a worker do not disturb the game's draws. Each thread starts from seed 1.

int RandomInt();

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
