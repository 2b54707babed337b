#include "base/Random.h"

#include <cstdlib>
#include <cstring>

namespace RandomDetail {

namespace {

// The feedback's length and its nearer tap, as the library's 128-byte table has them.
constexpr int Degree = 31;
constexpr int Separation = 3;
static_assert(History == Degree + Separation);
static_assert(BlockSize % 4 == 0);

} // namespace

std::ptrdiff_t NextBlock()
{
    Generator& generator = threadGenerator;
    if (!generator.seeded)
        SeedRandom(1);
    // word[k] = word[k - 3] + word[k - 31], and word[k - 3] = word[k - 6] + word[k - 34]: the form with no tap
    // nearer than six places lets four words be made at once.
    uint32_t* const words = generator.words;
#pragma GCC unroll 4
    for (int i = 0; i < BlockSize; i++) {
        const int k = History + i;
        const uint32_t word = words[k - 6] + words[k - 34] + words[k - Degree];
        words[k] = word;
        generator.draws[i] = static_cast<int>(word >> 1);
    }
    std::memcpy(words, words + BlockSize, History * sizeof *words);
    generator.made += BlockSize;
    return -BlockSize;
}

} // namespace RandomDetail

void SeedRandom(unsigned seed)
{
    random_data data;
    int32_t table[128 / sizeof(int32_t)];
    std::memset(&data, 0, sizeof data);
    std::memset(table, 0, sizeof table);
    initstate_r(seed, reinterpret_cast<char*>(table), sizeof table, &data);

    // The library keeps the last Degree words in a ring whose oldest is the one it overwrites next.
    RandomDetail::Generator& generator = RandomDetail::threadGenerator;
    uint32_t* const words = generator.words;
    const int32_t* word = data.fptr;
    for (int i = RandomDetail::Separation; i < RandomDetail::History; i++) {
        words[i] = static_cast<uint32_t>(*word);
        if (++word == data.end_ptr)
            word = data.state;
    }
    // The three words before them follow from the feedback run backwards.
    for (int i = 0; i < RandomDetail::Separation; i++)
        words[i] = words[i + RandomDetail::Degree] - words[i + RandomDetail::Degree - RandomDetail::Separation];
    generator.next = 0;
    generator.made = 0;
    generator.seeded = true;
}
