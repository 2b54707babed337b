// Iron: rusts with salt and drives the electrolysis of water.
#include "elements/solids/Element_IRON.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

namespace {

// Whether a touching particle rusts the iron this frame; liquid oxygen always does.
bool Rusts(int type)
{
    switch (type) {
    case SLTW:
        return OneIn(67);
    case WATR:
        return OneIn(1200);
    case SALT:
        return OneIn(47);
    case LO2:
        return true;
    case O2:
        return OneIn(250);
    default:
        return false;
    }
}

} // namespace

Element_IRON::Element_IRON()
{
    UniqueName = "DEFAULT_PT_IRON";
    Name = "IRON";
    Colour = 0x707070;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Rusts with salt, can be used for electrolysis of WATR.";
    Properties = ElemSolid | ElemConductor | ElemHotGlow | ElemLifeDecay;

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
    Meltable = 1;
    Hardness = 50;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 1687.0f;
    HighTemperatureTransition = ElementId::LAVA;

    BehaviourFn = &Element_IRON::Behaviour;
    IdleAmongOwnKind = true;
}

// Iron at rest (life 0) rusts into breakable metal with salt, water and oxygen.
int Element_IRON::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& iron = self.Particle();
    if (iron.life != 0)
        return 0;
    for (const Neighbour n : self.Neighbours()) {
        if (Rusts(n.type)) {
            if (!self.ConvertTo(BMTL))
                return 1;
            iron.tmp = RandomBetween(20, 29);
            return 0;
        }
    }
    return 0;
}
