// C-4: a solid explosive set off by fire and pressure.
#include "elements/explosives/Element_PLEX.h"

Element_PLEX::Element_PLEX()
{
    UniqueName = "DEFAULT_PT_PLEX";
    Name = "C-4";
    Colour = 0xD080E0;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Solid pressure sensitive explosive.";
    Properties = ElemSolid | ElemNeutronPenetrable;

    // Advection, gravity and diffusion are all zero, in keeping with a solid that stays where it
    // is put.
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

    // Lightning lights it at zero pressure without fail, and the nonzero Explosive lets that
    // happen even when the bolt has no empty cell around it.
    Flammable = 1000;
    Explosive = 2;
    Meltable = 50;
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 88;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    // Heating past 673 turns it into FIRE with no flame needed.
    HighTemperature = 673.0f;
    HighTemperatureTransition = ElementId::FIRE;
}
