// Powered pipe: a pipe that sparks switch on, off and reverse.
#include "elements/powered/Element_PPIP.h"

#include "elements/force/Element_PIPE.h"
#include "particles/Simulation.h"

#include <algorithm>

Element_PPIP::Element_PPIP()
{
    UniqueName = "DEFAULT_PT_PPIP";
    Name = "PPIP";
    Colour = 0x444466;
    MenuVisible = 0;
    MenuSection = 2;
    Available = 1;
    Description = "Powered version of PIPE, use PSCN/NSCN to Activate/Deactivate.";
    Properties = ElemSolid | ElemLifeDecay;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.95f;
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
    Hardness = 0;

    Temperature = 273.15f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_PIPE::Behaviour;
    AppearanceFn = &Element_PIPE::Appearance;
}

namespace {

using namespace ElementId;

// Pending commands, turned into the commands proper when the next frame starts.
constexpr unsigned PendingReverse = 0x20000000;
constexpr unsigned PendingOff = 0x40000000;
constexpr unsigned PendingOn = 0x80000000;

// The fill never holds more entries than there are particle slots.
constexpr std::size_t StackLimit = MaxParticles;

// Runs extend sideways only this far, and rows beyond these are not entered.
constexpr int LeftmostRun = 3;
constexpr int RightmostRun = SimWidth - 4;
constexpr int TopRow = 4;
constexpr int BottomRow = SimHeight - 5;

unsigned PendingBitFor(int source)
{
    switch (source) {
    case PSCN:
        return PendingOn;
    case NSCN:
        return PendingOff;
    case INST:
        return PendingReverse;
    default:
        return 0;
    }
}

bool IsPowerPipe(const Simulation& sim, int x, int y)
{
    return EntryType(sim.particleMap[y][x]) == PPIP;
}

bool LacksBit(const Simulation& sim, int x, int y, unsigned bit)
{
    const int entry = sim.particleMap[y][x];
    return EntryType(entry) == PPIP && !(static_cast<unsigned>(sim.particles[EntryIndex(entry)].tmp) & bit);
}

unsigned Pack(int x, int y)
{
    return static_cast<unsigned>(x) | (static_cast<unsigned>(y) << 16);
}

// Pushes the pipes of a row that still lack the bit; false once the stack is full.
bool PushRow(Simulation& sim, int y, int left, int right, unsigned bit)
{
    std::vector<unsigned>& stack = sim.pipePulseStack;
    for (int x = std::max(left, 0); x <= std::min(right, SimWidth - 1); ++x) {
        if (!LacksBit(sim, x, y, bit))
            continue;
        stack.push_back(Pack(x, y));
        if (stack.size() >= StackLimit)
            return false;
    }
    return true;
}

} // namespace

void Element_PPIP::SpreadPulse(Simulation& sim, int x, int y, int source)
{
    const unsigned bit = PendingBitFor(source);
    if (!bit || !InsideField(x, y) || !LacksBit(sim, x, y, bit))
        return;

    std::vector<unsigned>& stack = sim.pipePulseStack;
    stack.clear();
    stack.push_back(Pack(x, y));
    while (!stack.empty()) {
        const unsigned packed = stack.back();
        stack.pop_back();
        const int px = static_cast<int>(packed & 0xFFFF);
        const int py = static_cast<int>(packed >> 16);

        int left = px;
        while (left > LeftmostRun && IsPowerPipe(sim, left - 1, py))
            --left;
        int right = px;
        while (right < RightmostRun && IsPowerPipe(sim, right + 1, py))
            ++right;

        for (int rx = left; rx <= right; ++rx) {
            ParticleRecord& pipe = sim.particles[EntryIndex(sim.particleMap[py][rx])];
            const unsigned bits = static_cast<unsigned>(pipe.tmp);
            if (!(bits & bit)) {
                pipe.tmp = static_cast<int>(bits | bit);
                sim.pipePulsePending = true;
            }
        }
        // Diagonal contacts connect, so the rows above and below are scanned one pixel wider than the run.
        if (py > TopRow && !PushRow(sim, py - 1, left - 1, right + 1, bit))
            break;
        if (py < BottomRow && !PushRow(sim, py + 1, left - 1, right + 1, bit))
            break;
    }
    stack.clear();
}
