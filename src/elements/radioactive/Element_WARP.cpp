// Warp: an invisible gas that displaces other elements.
#include "elements/radioactive/Element_WARP.h"

#include "base/Assume.h"
#include "elements/ParticleUpdate.h"

#include <array>

using namespace ElementId;

namespace {

// Warp with more energy (tmp2) than this is a hot source of pressure and electrons.
constexpr int EnergisedAbove = 2000;
constexpr int EnergyPerPressure = 5000;
constexpr float EnergisedHeat = 10000;
constexpr int SwapAttempts = 5;
constexpr int LifePerSwap = 4;

// What warp cannot displace: cloners, diamond, stick figures and other warp.
constexpr bool Immovable(int type)
{
    switch (type) {
    case CLNE:
    case DMND:
    case STKM:
    case PCLN:
    case BCLN:
    case WARP:
    case STKM2:
        return true;
    default:
        return false;
    }
}

// The same by element id, so that each attempt asks it with one load.
constexpr std::array<bool, ElementId::TableSize> ImmovableById = [] {
    std::array<bool, ElementId::TableSize> byId{};
    for (int type = 0; type < ElementId::TableSize; type++)
        byId[type] = Immovable(type);
    return byId;
}();

// Whether every pixel around holds nothing that warp can displace, as the map holds it.
bool NothingToDisplace(const ParticleUpdate& self)
{
    for (const Neighbour n : self.Neighbours())
        if (!n.IsEmpty() && !ImmovableById[n.type])
            return false;
    return true;
}

} // namespace

Element_WARP::Element_WARP()
{
    UniqueName = "DEFAULT_PT_WARP";
    Name = "WARP";
    Colour = 0x101010;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Displaces other elements.";
    Properties = ElemGas | ElemLifeDecay | ElemLifeKill;

    Advection = 0.8f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.7f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 3.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 30;

    Temperature = 295.15f;
    HeatConduct = 100;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_WARP::Behaviour;
    AppearanceFn = &Element_WARP::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookPlain;
}

namespace {

// A hot source of pressure and electrons.
[[gnu::noinline]] void GiveOffEnergy(const ParticleUpdate& self)
{
    ParticleRecord& warp = self.Particle();
    warp.temp = EnergisedHeat;
    self.Pressure() += static_cast<float>(warp.tmp2 / EnergyPerPressure);
    if (OneIn(50))
        self.Create(self.x, self.y, ELEC, -3);
}

// The attempts to swap with a neighbour. Out of line, so that warp among its own kind alone saves no registers for
// them.
[[gnu::noinline]] void TrySwaps(const ParticleUpdate& self)
{
    Simulation& sim = self.sim;
    ParticleRecord& warp = self.Particle();
    // The pixels it tries lie beside its own, so each is found from its own pixel's map entry by a constant stride.
    int* const centre = &sim.particleMap[self.y][self.x];
#pragma GCC unroll 5 // unrolled, the attempts run without a counter
    for (int attempt = 0; attempt < SwapAttempts; attempt++) {
        const int r1 = RandomInt();
        const int r2 = RandomInt();
        const int rx = r1 % 3 - 1;
        const int ry = r2 % 3 - 1;
        if (rx == 0 && ry == 0)
            continue;
        int& target = centre[ry * SimWidth + rx];
        const int entry = target;
        if (!entry || ImmovableById[EntryType(entry)])
            continue;

        ParticleRecord& displaced = sim.particles[EntryIndex(entry)];
        warp.x = displaced.x;
        warp.y = displaced.y;
        displaced.x = static_cast<float>(self.x);
        displaced.y = static_cast<float>(self.y);
        displaced.vx = RandomBelow(4) - 1.5f;
        displaced.vy = static_cast<float>(RandomBelow(4) - 2);
        warp.life += LifePerSwap;
        *centre = entry;
        target = MapEntry(self.i, warp.type);
        return;
    }
}

} // namespace

// Warp trades places with the first particle it finds beside it and flings it off, living four frames longer for
// every swap.
int Element_WARP::Behaviour(const ParticleUpdate& self)
{
    if (self.Particle().tmp2 > EnergisedAbove)
        GiveOffEnergy(self);
    // Among its own kind and empty pixels alone (so the counts say) every attempt fails, whatever it draws. Only
    // while the simulation takes its short forms; counted for the tests.
    if (self.sim.deriveShortForms && self.otherNeighbours == self.emptyNeighbours) {
        KELVANE_ASSUME(NothingToDisplace(self));
        ++self.sim.shortForms.ownKindScans[self.Type()];
        SkipRandomDraws(2 * SwapAttempts);
        return 0;
    }
    TrySwaps(self);
    return 0;
}

// Warp is never seen.
int Element_WARP::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    look.alpha = 0;
    look.red = 0;
    look.green = 0;
    look.blue = 0;
    look.flags &= ~PixelLooks;
    return 0;
}
