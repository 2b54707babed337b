// Liquid crystal: changes colour when charged.
#include "elements/powered/Element_LCRY.h"

#include "elements/ParticleUpdate.h"

#include <algorithm>

Element_LCRY::Element_LCRY()
{
    UniqueName = "DEFAULT_PT_LCRY";
    Name = "LCRY";
    Colour = 0x505050;
    MenuVisible = 0;
    MenuSection = 2;
    Available = 1;
    Description = "Liquid Crystal. Changes colour when charged. (PSCN Charges, NSCN Discharges)";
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
    HighTemperature = 1273.0f;
    HighTemperatureTransition = ElementId::BGLA;

    BehaviourFn = &Element_LCRY::Behaviour;
    AppearanceFn = &Element_LCRY::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookNoDeco;
}

namespace {

// The states in tmp; sparks move a crystal from off to charging and from charged to discharging.
constexpr int Off = 0;
constexpr int Discharging = 1;
constexpr int Charging = 2;
constexpr int Charged = 3;
constexpr int FullCharge = 10;

// Touching crystals in one state follow into the next.
void Spread(const ParticleUpdate& self, int from, int to)
{
    for (const Neighbour n : self.Neighbours())
        if (!n.IsEmpty() && n.type == ElementId::LCRY && n.Particle().tmp == from)
            n.Particle().tmp = to;
}

bool IsBlackDecoration(unsigned colour)
{
    return colour >= 0xFA000000u && ((colour >> 16) & 0xFF) <= 5 && ((colour >> 8) & 0xFF) <= 5 && (colour & 0xFF) <= 5;
}

} // namespace

// The charge in life rises or falls by two per frame; tmp2 keeps a copy for drawing.
int Element_LCRY::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    switch (p.tmp) {
    case Discharging:
        if (p.life < 1) {
            p.tmp = Off;
        } else {
            p.life = std::max(p.life - 2, 0);
            p.tmp2 = p.life;
        }
        Spread(self, Charged, Discharging);
        break;
    case Off:
        Spread(self, Charged, Discharging);
        break;
    case Charging:
        if (p.life < FullCharge) {
            p.life = std::min(p.life + 2, FullCharge);
            p.tmp2 = p.life;
        } else {
            p.tmp = Charged;
        }
        Spread(self, Off, Charging);
        break;
    case Charged:
        Spread(self, Off, Charging);
        break;
    default:
        p.tmp = Off;
        p.life = 0;
        break;
    }
    return 0;
}

// Grey that brightens with the charge, or its decoration colour darkened by the missing charge. Either way the
// renderer does not lay the decoration on top.
int Element_LCRY::Appearance(const AppearanceContext& context, const ParticleRecord& particle, int, int,
                             ParticleLook& look)
{
    const unsigned deco = particle.dcolour;
    const bool decorated =
        context.decorationsEnabled && deco >= 0x01000000u && (!context.blackDecorationsOnly || IsBlackDecoration(deco));
    if (decorated) {
        int red = (deco >> 16) & 0xFF;
        int green = (deco >> 8) & 0xFF;
        int blue = deco & 0xFF;
        if (particle.tmp2 < FullCharge) {
            const int dim = FullCharge - particle.tmp2;
            red /= dim;
            green /= dim;
            blue /= dim;
        }
        look.red = red;
        look.green = green;
        look.blue = blue;
    } else {
        const int grey = std::min(particle.tmp2, FullCharge) * 10 + 80;
        look.red = grey;
        look.green = grey;
        look.blue = grey;
    }
    look.flags |= LookNoDeco;
    return 0;
}
