// Solid isotope Z: slowly decays into light.
#include "elements/radioactive/Element_ISZS.h"

#include "elements/radioactive/Element_ISOZ.h"

// Sets up the solid form, which has its own physical constants but no decay rule of its own.
// Behaviour hands the particle to Element_ISOZ::Behaviour, which works only on the ParticleUpdate
// and so does not depend on the caller's element.
Element_ISZS::Element_ISZS()
{
    UniqueName = "DEFAULT_PT_ISZS";
    Name = "ISZS";
    Colour = 0x662089;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Solid form of ISOZ, slowly decays into PHOT.";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = -0.0007f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 1;
    Hardness = 1;

    Temperature = 140.0f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    // The solid melts above 300 while the liquid freezes below 160, so anywhere between the two
    // each form stays as it is.
    HighTemperature = 300.0f;
    HighTemperatureTransition = ElementId::ISOZ;

    BehaviourFn = &Element_ISZS::Behaviour;
}

// Solid or liquid, the isotope decays alike.
int Element_ISZS::Behaviour(const ParticleUpdate& self)
{
    return Element_ISOZ::Behaviour(self);
}
