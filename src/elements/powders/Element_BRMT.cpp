// Broken metal: the powder left when metal rusts or breaks.
#include "elements/powders/Element_BRMT.h"

#include <algorithm>

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_BRMT::Element_BRMT()
{
    UniqueName = "DEFAULT_PT_BRMT";
    Name = "BRMT";
    Colour = 0x705060;
    MenuVisible = 0;
    MenuSection = 8;
    Available = 1;
    Description = "Broken metal. Created when iron rusts or when when metals break from pressure.";
    Properties = ElemGranular | ElemConductor | ElemHotGlow | ElemLifeDecay;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 90;

    Flammable = 0;
    Explosive = 0;
    Meltable = 2;
    Hardness = 2;

    Temperature = 295.15f;
    HeatConduct = 211;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 1273.0f;
    HighTemperatureTransition = ElementId::HandledInCode;

    BehaviourFn = &Element_BRMT::Behaviour;
    IdleAmongOwnKind = true;
}

// Hot broken metal and broken electronics fuse into thermite, the more readily the closer to 523.15 K.
int Element_BRMT::Behaviour(const ParticleUpdate& self)
{
    const ParticleRecord& brmt = self.Particle();
    if (!(brmt.temp > 523.15f))
        return 0;
    // At least 1000 above the threshold; the floor only says so.
    const int odds = std::max(1, SaturateToInt((brmt.temp - 523.15f) * 2 + 1000));
    for (const Neighbour n : self.Neighbours()) {
        if (n.type == BREC && OneIn(odds)) {
            if (RandomInt() % 2 == 1)
                n.RecreateAs(THRM);
            else
                self.RecreateAs(THRM);
        }
    }
    return 0;
}
