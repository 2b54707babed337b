#include "base/Random.h"

#include <emmintrin.h>

#include <cstdlib>
#include <cstring>

namespace RandomDetail {

namespace {

// The feedback's length and its nearer tap, as the library's 128-byte table has them.
constexpr int Degree = 31;
constexpr int Separation = 3;
static_assert(History == Degree + Separation);
// The words made at once, in one vector register.
constexpr int WordsAtOnce = 4;
static_assert(BlockSize % WordsAtOnce == 0);

} // namespace

std::ptrdiff_t NextBlock()
{
    Generator& generator = threadGenerator;
    if (!generator.seeded)
        SeedRandom(1);
    // word[k] = word[k - 3] + word[k - 31], and word[k - 3] = word[k - 6] + word[k - 34]: the form with no tap
    // nearer than six places lets four words be made at once. The four words six places back are the last two of
    // the group made two steps before and the first two of the one made last, both still in registers: read back
    // from memory, they would straddle the two stores just made, which the processor cannot hand on to the load
    // and waits for, several times as long as the sums take.
    uint32_t* const words = generator.words;
    const auto load = [&](int at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + at)); };
    __m128i older = load(History - 2 * WordsAtOnce);
    __m128i newer = load(History - WordsAtOnce);
#pragma GCC unroll 4
    for (int i = 0; i < BlockSize; i += WordsAtOnce) {
        const int k = History + i;
        const __m128i sixBack =
            _mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(older), _mm_castsi128_ps(newer), _MM_SHUFFLE(1, 0, 3, 2)));
        const __m128i word = _mm_add_epi32(_mm_add_epi32(sixBack, load(k - History)), load(k - Degree));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(words + k), word);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(generator.draws + i), _mm_srli_epi32(word, 1));
        older = newer;
        newer = word;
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
