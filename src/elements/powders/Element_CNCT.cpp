// Concrete: a powder stronger than stone.
#include "elements/powders/Element_CNCT.h"

// Describes concrete purely as data, with no behaviour or appearance function of its own. Its one
// transition is to LAVA past 1123 K, about 850 °C, well before sand or broken glass at 1973 K.
// Weight is 55, against 90 for those two.
Element_CNCT::Element_CNCT()
{
    UniqueName = "DEFAULT_PT_CNCT";
    Name = "CNCT";
    Colour = 0xC0C0C0;
    MenuVisible = 0;
    MenuSection = 8;
    Available = 1;
    Description = "Concrete, stronger than stone.";
    Properties = ElemGranular | ElemHotGlow;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 55;

    Flammable = 0;
    Explosive = 0;
    Meltable = 2;
    Hardness = 2;

    Temperature = 295.15f;
    HeatConduct = 100;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 1123.0f;
    HighTemperatureTransition = ElementId::LAVA;
}
