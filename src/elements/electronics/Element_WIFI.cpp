// Wireless transmitter: passes sparks to every transmitter on its temperature channel.
#include "elements/electronics/Element_WIFI.h"

Element_WIFI::Element_WIFI()
{
    UniqueName = "DEFAULT_PT_WIFI";
    Name = "WIFI";
    Colour = 0x40A060;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "Wireless transmitter, transfers spark to any other wifi on the same temperature channel.";
    Properties = ElemSolid;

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
    Meltable = 0;
    Hardness = 2;

    Temperature = 295.15f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 15.0f;
    HighPressureTransition = ElementId::BRMT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
