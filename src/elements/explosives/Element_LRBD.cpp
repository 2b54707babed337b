// Liquid rubidium: molten rubidium, flammable and explosive.
#include "elements/explosives/Element_LRBD.h"

Element_LRBD::Element_LRBD()
{
    UniqueName = "DEFAULT_PT_LRBD";
    Name = "LRBD";
    Colour = 0xAAAAAA;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Liquid Rubidium.";
    Properties = ElemLiquid | ElemConductor | ElemLifeDecay;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.15f;
    Diffusion = 0.0f;
    HotAir = 1e-06f;
    Falldown = 2;
    Weight = 45;

    // At zero or higher pressure each draw of the lightning's ignition test succeeds, so a bolt
    // with this liquid in reach lights it.
    Flammable = 1000;
    Explosive = 1;
    Meltable = 0;
    Hardness = 2;

    // Starts above the freezing point below, so a fresh particle stays liquid.
    Temperature = 340.15f;
    HeatConduct = 170;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    // One degree under the 312 at which RBDM melts, which keeps a particle between the two from
    // flipping back and forth.
    LowTemperature = 311.0f;
    LowTemperatureTransition = ElementId::RBDM;
    HighTemperature = 961.0f;
    HighTemperatureTransition = ElementId::FIRE;
}
