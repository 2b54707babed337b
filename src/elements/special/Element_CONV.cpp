// Converter: turns everything it touches into its element.
#include "elements/special/Element_CONV.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_CONV::Element_CONV()
{
    UniqueName = "DEFAULT_PT_CONV";
    Name = "CONV";
    Colour = 0x0AAB0A;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "Converter. Converts everything into whatever it first touches.";
    Properties = ElemSolid | ElemTakesCtype | ElemNotCarried;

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

    BehaviourFn = &Element_CONV::Behaviour;
}

namespace {

// ctype holds the target in its low byte and, for LIFE, the rule above it.
constexpr unsigned HighestLifeTarget = (LifeTypeCount - 1) << 8 | 0xFF;

bool Ignores(int type)
{
    return type == CLNE || type == STKM || type == PCLN || type == CONV || type == BCLN || type == STKM2 ||
           type == PBCN;
}

bool KnowsTarget(const Simulation& sim, int ctype)
{
    const int target = ctype & 0xFF;
    if (target == 0 || target == CONV || !sim.elementTable[target].Available)
        return false;
    return target != LIFE || static_cast<unsigned>(ctype) <= HighestLifeTarget;
}

// Takes the element of the 3 x 3 square, its own pixel included; a photon counts before the particle at its
// pixel, and the last pixel found wins.
void LearnTarget(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const Neighbour n = self.OccupantAt(dx, dy, ScanMap::Photons);
            if (n.IsEmpty() || Ignores(n.type))
                continue;
            // A LIFE particle's ctype may hold anything a file put there; it is shifted as an unsigned number.
            p.ctype = n.type == LIFE ? static_cast<int>(static_cast<unsigned>(n.Particle().ctype) << 8) | LIFE : n.type;
        }
}

} // namespace

// Recreates its neighbours as its target element; tmp, when it names an element, limits it to that element.
int Element_CONV::Behaviour(const ParticleUpdate& self)
{
    const ParticleRecord& p = self.Particle();
    const int ctype = p.ctype;
    if (!KnowsTarget(self.sim, ctype)) {
        LearnTarget(self);
        return 0;
    }
    const int target = ctype & 0xFF;
    const int filter = p.tmp >= 0 && p.tmp < TableSize && self.sim.elementTable[p.tmp].Available ? p.tmp : 0;
    auto passes = [filter](const Neighbour& n) { return !n.IsEmpty() && (filter == 0 || n.type == filter); };
    for (const Neighbour around : self.Neighbours()) {
        const Neighbour photon = self.At(around.rx, around.ry, ScanMap::Photons);
        const Neighbour n = passes(photon) ? photon : around;
        if (!passes(n) || n.type == DMND || n.type == CONV || n.type == target)
            continue;
        self.sim.PlaceParticle(n.index, n.x, n.y, target, ctype >> 8);
    }
    return 0;
}
