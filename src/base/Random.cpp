#include "base/Random.h"

#include <cstdlib>
#include <cstring>

namespace {

// The reentrant form of the C library's generator: the same sequence as rand(), without its lock.
struct RandomState
{
    random_data data;
    char table[128];

    RandomState() { Seed(1); }

    void Seed(unsigned seed)
    {
        std::memset(&data, 0, sizeof data);
        std::memset(table, 0, sizeof table);
        initstate_r(seed, table, sizeof table, &data);
    }
};

RandomState& ThreadState()
{
    thread_local RandomState state;
    return state;
}

} // namespace

int RandomInt()
{
    int32_t value;
    random_r(&ThreadState().data, &value);
    return value;
}

void SeedRandom(unsigned seed)
{
    ThreadState().Seed(seed);
}
