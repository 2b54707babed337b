// Accelerator: speeds up what passes it.
#include "elements/force/Element_ACEL.h"

#include "elements/ParticleUpdate.h"

#include <algorithm>

Element_ACEL::Element_ACEL()
{
    UniqueName = "DEFAULT_PT_ACEL";
    Name = "ACEL";
    Colour = 0x0099CC;
    MenuVisible = 0;
    MenuSection = 4;
    Available = 1;
    Description = "Accelerator, speeds up nearby elements.";
    Properties = ElemSolid;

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

    BehaviourFn = &Element_ACEL::Behaviour;
    AppearanceFn = &Element_ACEL::Appearance;
    // Appearance reads nothing but tmp and changes nothing but the glow flag. These two settings
    // state that, so they need to change along with it.
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookGlow;
}

namespace {

// Strength setting in life: 0 is the plain accelerator, 1 to 1000 go from no change up to eleven times.
float Factor(int life)
{
    // The formula below would give 1 for a life of 0 and leave the plain accelerator without
    // effect.
    if (life == 0)
        return 1.1f;
    if (life > 1000)
        return 11.0f;
    // A life of 50 gives 1.5 and 1000 gives 11, which meets the cap above. Negative values count
    // as 0 and give no change.
    return 1.0f + static_cast<float>(std::max(life, 0)) * 0.01f;
}

// What moves: powders, liquids, gases and energy.
constexpr int Moving = ElemGranular | ElemLiquid | ElemGas | ElemEnergy;

} // namespace

void Element_ACEL::ScaleNeighbourMotion(const ParticleUpdate& self, float factor)
{
    ParticleRecord& p = self.Particle();
    // Cleared first, so the glow goes out as soon as nothing moving is beside the particle.
    p.tmp = 0;
    const int sides[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
    for (const auto& side : sides) {
        const Neighbour n = self.OccupantAt(side[0], side[1]);
        // Moving is a set of flags and one match is enough. Solids are left alone and do not cause
        // a glow.
        if (n.IsEmpty() || !n.Has(Moving))
            continue;
        p.tmp = 1;
        ParticleRecord& q = n.Particle();
        // Works on the velocity itself, so the effect compounds: two runs beside a plain
        // accelerator give 1.21 times the speed.
        q.vx *= factor;
        q.vy *= factor;
    }
}

// Never reports a change of its own particle; the work is done on the neighbours and on tmp.
int Element_ACEL::Behaviour(const ParticleUpdate& self)
{
    ScaleNeighbourMotion(self, Factor(self.Particle().life));
    return 0;
}

// Glows in the frames in which it acted on something.
int Element_ACEL::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    if (particle.tmp != 0)
        look.flags |= LookGlow;
    return 0;
}
