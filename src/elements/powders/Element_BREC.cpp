// Broken electronics: the powder left by pulses; sparked under pressure it turns exotic.
#include "elements/powders/Element_BREC.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_BREC::Element_BREC()
{
    UniqueName = "DEFAULT_PT_BREC";
    Name = "BREL";
    Colour = 0x707060;
    MenuVisible = 0;
    MenuSection = 8;
    Available = 1;
    Description =
        "Broken electronics. Formed from EMP blasts, and when constantly sparked while under pressure, turns to EXOT.";
    Properties = ElemGranular | ElemConductor | ElemHotGlow | ElemLifeDecay;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.18f;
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
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_BREC::Behaviour;
}

// Broken electronics that something has charged (its life is set) heat up under strong pressure; very hot and
// crushed hard, they now and then turn exotic.
int Element_BREC::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& brec = self.Particle();
    if (brec.life == 0)
        return 0;
    const float pressure = self.Pressure();
    if (!(pressure > 10))
        return 0;
    if (brec.temp > 9000 && pressure > 30 && OneIn(200)) {
        if (!self.ConvertTo(EXOT))
            return 1;
        brec.life = 1000;
    }
    brec.temp += pressure * 0.125f;
    return 0;
}
