// Antimatter: annihilates most of what it touches.
#include "elements/radioactive/Element_AMTR.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_AMTR::Element_AMTR()
{
    UniqueName = "DEFAULT_PT_AMTR";
    Name = "AMTR";
    Colour = 0x808080;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Anti-Matter, destroys a majority of particles.";
    Properties = ElemGas;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 1.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 70;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_AMTR::Behaviour;
    IdleAmongOwnKind = true;
    AppearanceFn = &Element_AMTR::Appearance;
}

namespace {

// What antimatter leaves alone: itself, the cloners, the voids, the holes, the portals and diamond.
bool Immune(int type)
{
    switch (type) {
    case CLNE:
    case VOID:
    case DMND:
    case BHOL:
    case AMTR:
    case PCLN:
    case PRTI:
    case PRTO:
    case NBHL:
        return true;
    default:
        return false;
    }
}

// The fourth annihilation uses the antimatter up.
constexpr int LastAnnihilation = 3;

} // namespace

// Each touch annihilates the particle, now and then into light, and drains the air.
int Element_AMTR::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    for (const Neighbour n : self.Neighbours()) {
        if (n.IsEmpty() || Immune(n.type))
            continue;
        if (p.life++ == LastAnnihilation) {
            self.Remove();
            return 1;
        }
        if (!OneIn(10))
            n.Remove();
        else
            n.RecreateAs(PHOT);
        self.Pressure() -= 2;
    }
    return 0;
}

int Element_AMTR::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook&)
{
    return 1;
}
