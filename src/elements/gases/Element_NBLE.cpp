// Noble gas: spreads and conducts, turning into plasma with electricity.
#include "elements/gases/Element_NBLE.h"

Element_NBLE::Element_NBLE()
{
    UniqueName = "DEFAULT_PT_NBLE";
    Name = "NBLE";
    Colour = 0xEB4917;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Noble Gas. Diffuses and conductive. Ionizes into plasma when introduced to electricity.";
    Properties = ElemGas | ElemConductor | ElemLifeDecay;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 0.75f;
    HotAir = 0.001f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;

    Temperature = 297.15f;
    HeatConduct = 106;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
