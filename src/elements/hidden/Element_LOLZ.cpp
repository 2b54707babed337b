// A hidden element that grows into letter shapes.
#include "elements/hidden/Element_LOLZ.h"

// Fills in a motionless solid that neither pressure nor temperature turns into anything else. The
// constructor sets no behaviour or appearance function, so those stay as Element leaves them.
Element_LOLZ::Element_LOLZ()
{
    UniqueName = "DEFAULT_PT_LOLZ";
    Name = "LOLZ";
    Colour = 0x569212;
    MenuVisible = 0;
    MenuSection = 17;
    Available = 1;
    Description = "Lolz";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.0f;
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
    Hardness = 0;

    Temperature = 373.0f;
    HeatConduct = 40;

    // The limits below have no effect while their transitions are NoTransition.
    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
