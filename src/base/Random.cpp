#include "base/Random.h"

#include <cstring>

namespace RandomDetail {

constinit thread_local Generator threadGenerator{};

void SeedFirstUse()
{
    SeedRandom(1);
}

} // namespace RandomDetail

void SeedRandom(unsigned seed)
{
    RandomDetail::Generator& generator = RandomDetail::threadGenerator;
    std::memset(&generator.data, 0, sizeof generator.data);
    std::memset(generator.table, 0, sizeof generator.table);
    initstate_r(seed, generator.table, sizeof generator.table, &generator.data);
    generator.seeded = true;
}
