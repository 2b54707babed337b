// Uranium: a heavy radioactive powder that heats up under pressure.
#include "elements/radioactive/Element_URAN.h"

#include "base/Maths.h"
#include "elements/ParticleUpdate.h"

Element_URAN::Element_URAN()
{
    UniqueName = "DEFAULT_PT_URAN";
    Name = "URAN";
    Colour = 0x707020;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Uranium. Heavy particles. Generates heat under pressure.";
    Properties = ElemGranular | ElemGlows;

    Advection = 0.4f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.4f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 90;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 325.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_URAN::Behaviour;
}

// Squeezed uranium heats up in proportion to its own temperature; legacy mode leaves it cold.
int Element_URAN::Behaviour(const ParticleUpdate& self)
{
    if (self.sim.legacyEnable)
        return 0;
    const float pressure = self.Pressure();
    if (!(pressure > 0))
        return 0;
    ParticleRecord& uranium = self.Particle();
    // At absolute zero the growth would have nothing to multiply.
    if (uranium.temp == 0)
        uranium.temp = 0.01f;
    else
        uranium.temp = LimitFloat((pressure * 0.0005f + 1) * uranium.temp, MinTemperature, MaxTemperature);
    return 0;
}
