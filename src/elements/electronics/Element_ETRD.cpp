// Electrode: sparked, it arcs plasma to the nearest other electrode.
#include "elements/electronics/Element_ETRD.h"

#include "elements/ParticleUpdate.h"

#include "base/Numbers.h"
#include "particles/Simulation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

Element_ETRD::Element_ETRD()
{
    UniqueName = "DEFAULT_PT_ETRD";
    Name = "ETRD";
    Colour = 0x404040;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "Electrode. Creates a surface that allows Plasma arcs. (Use sparingly)";
    Properties = ElemSolid | ElemConductor | ElemLifeDecay;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_ETRD::Behaviour;
    IdleAmongOwnKind = true;
}

namespace {

constexpr int OffsetReach = 12;
// Above any distance inside the field.
constexpr long long NoDistance = 996;

bool IsIdleElectrode(const ParticleRecord& particle)
{
    return particle.type == ElementId::ETRD && particle.life == 0;
}

// The nearest candidate so far; only a strictly nearer one replaces it, so ties go to the one met first.
struct NearestElectrode
{
    int index = -1;
    long long distance = NoDistance;

    void Offer(int candidate, long long candidateDistance)
    {
        if (candidateDistance < distance) {
            distance = candidateDistance;
            index = candidate;
        }
    }
};

// Differences are truncated toward zero before they are added.
long long DistanceFrom(const ParticleRecord& particle, int ix, int iy)
{
    return static_cast<long long>(SaturateToInt(std::fabs(particle.x - static_cast<float>(ix)))) +
           SaturateToInt(std::fabs(particle.y - static_cast<float>(iy)));
}

// Every slot in use; counts the idle electrodes, the asking particle included, when idleCount is given.
int ScanSlots(const Simulation& sim, int i, int ix, int iy, int* idleCount)
{
    NearestElectrode nearest;
    for (int j = 0; j <= sim.lastParticleIndex; ++j) {
        const ParticleRecord& particle = sim.particles[j];
        if (!IsIdleElectrode(particle))
            continue;
        if (idleCount)
            ++*idleCount;
        if (j != i)
            nearest.Offer(j, DistanceFrom(particle, ix, iy));
    }
    return nearest.index;
}

// The pixels within the table's reach, nearest first.
int SearchOffsets(const Simulation& sim, int i, int ix, int iy)
{
    const std::vector<ElectrodeOffset>& table = Element_ETRD::offsetTable();
    NearestElectrode nearest;
    for (std::size_t e = 0; e < table.size(); ++e) {
        const ElectrodeOffset& offset = table[e];
        if (e > 0 && offset.distance > nearest.distance)
            break;
        const long long px = static_cast<long long>(ix) + offset.dx;
        const long long py = static_cast<long long>(iy) + offset.dy;
        if (px < 0 || px >= SimWidth || py < 0 || py >= SimHeight)
            continue;
        const int entry = sim.particleMap[py][px];
        if (entry == 0 || EntryType(entry) != ElementId::ETRD)
            continue;
        const int j = EntryIndex(entry);
        if (j != i && sim.particles[j].life == 0)
            nearest.Offer(j, offset.distance);
    }
    return nearest.index;
}

} // namespace

bool CompareOffsetDistance(const ElectrodeOffset& a, const ElectrodeOffset& b)
{
    return a.distance < b.distance;
}

std::vector<ElectrodeOffset> Element_ETRD::BuildOffsetTable()
{
    std::vector<ElectrodeOffset> table;
    for (int dy = -OffsetReach; dy <= OffsetReach; ++dy)
        for (int dx = -OffsetReach; dx <= OffsetReach; ++dx)
            if (std::abs(dx) + std::abs(dy) <= OffsetReach)
                table.push_back({dx, dy, std::abs(dx) + std::abs(dy)});
    std::stable_sort(table.begin(), table.end(), CompareOffsetDistance);
    return table;
}

const std::vector<ElectrodeOffset>& Element_ETRD::offsetTable()
{
    static const std::vector<ElectrodeOffset> table = BuildOffsetTable();
    return table;
}

int Element_ETRD::ClosestConductor(Simulation& sim, int i)
{
    if (sim.elementTally[ElementId::ETRD] == 0 || i < 0 || i >= MaxParticles)
        return -1;
    const int ix = SaturateToInt(sim.particles[i].x);
    const int iy = SaturateToInt(sim.particles[i].y);

    if (!sim.idleElectrodeCountValid) {
        int idleCount = 0;
        const int nearest = ScanSlots(sim, i, ix, iy, &idleCount);
        sim.idleElectrodeCount = idleCount;
        sim.idleElectrodeCountValid = true;
        return nearest;
    }

    if (sim.idleElectrodeCount <= 0)
        return -1;
    // In a crowded field the pixels nearby are far fewer than the slots; electrodes beyond the table's reach are
    // still found by the slot scan.
    if (sim.lastParticleIndex > 2 * static_cast<int>(offsetTable().size())) {
        const int nearest = SearchOffsets(sim, i, ix, iy);
        if (nearest >= 0)
            return nearest;
    }
    return ScanSlots(sim, i, ix, iy, nullptr);
}

// An electrode surrounded by instant conductor becomes a tesla coil; it does nothing else of its own.
int Element_ETRD::Behaviour(const ParticleUpdate& self)
{
    return self.TryCombination(ElementId::INST, ElementId::TESC);
}
