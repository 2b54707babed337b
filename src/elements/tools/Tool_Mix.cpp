#include "elements/SimTool.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "particles/Simulation.h"

#include <cmath>

Tool_Mix::Tool_Mix()
{
    UniqueName = "DEFAULT_TOOL_MIX";
    Name = "MIX";
    Colour = 0xFFD090;
    Description = "Mixes particles.";
}

// Swaps a granular particle with a granular one nearby, about once in a hundred applications. The tool reads the
// particle map itself: energy particles are never mixed.
int Tool_Mix::Apply(Simulation& sim, ParticleRecord*, int x, int y, float strength)
{
    const int entry = sim.particleMap[y][x];
    if (entry == 0)
        return 0;
    if (!OneIn(100))
        return 0;
    if (!sim.HasProperty(EntryType(entry), ElemGranular))
        return 0;

    // Strengths below 0.01 (and NaN) give no spread to pick a partner from.
    const int spread = SaturateToInt(std::sqrt(strength) * 10.0f);
    if (spread <= 0)
        return 0;
    const long long nx = x + static_cast<long long>(RandomBelow(spread)) - spread / 2;
    const long long ny = y + static_cast<long long>(RandomBelow(spread)) - spread / 2;
    if (nx < 0 || ny < 0 || nx >= SimWidth || ny >= SimHeight)
        return 0;

    const int partner = sim.particleMap[ny][nx];
    if (partner == 0 || !sim.HasProperty(EntryType(partner), ElemGranular))
        return 0;

    sim.particleMap[y][x] = partner;
    sim.particles[EntryIndex(partner)].x = static_cast<float>(x);
    sim.particles[EntryIndex(partner)].y = static_cast<float>(y);
    sim.particleMap[ny][nx] = entry;
    sim.particles[EntryIndex(entry)].x = static_cast<float>(nx);
    sim.particles[EntryIndex(entry)].y = static_cast<float>(ny);
    return 1;
}
