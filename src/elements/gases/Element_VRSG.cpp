// Gaseous virus: turns everything it touches into virus.
#include "elements/gases/Element_VRSG.h"

#include "elements/liquids/Element_VIRS.h"

using namespace ElementId;

// Fills in a gas that shares the behaviour of the liquid virus, Element_VIRS, and turns into that
// liquid when it cools. Only the drawing is its own: Appearance starts from the colour and flags
// already in the look and changes them into those of a gas.
Element_VRSG::Element_VRSG()
{
    UniqueName = "DEFAULT_PT_VRSG";
    Name = "VRSG";
    Colour = 0xFE68FE;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Gas Virus. Turns everything it touches into virus.";
    Properties = ElemGas | ElemHurtsFigures;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 0.75f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 1;

    Flammable = 500;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 795.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    // The gas starts at 795.15, so it must lose about 122 degrees before it becomes VIRS.
    LowTemperature = 673.0f;
    LowTemperatureTransition = ElementId::VIRS;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_VIRS::Behaviour;
    AppearanceFn = &Element_VRSG::Appearance;
}

// Drawn as a gas, and without decoration.
int Element_VRSG::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    // Clears just the PixelLooks bits; other flags already set are kept.
    look.flags = (look.flags & ~PixelLooks) | LookFireBlend | LookNoDeco;
    // The glow has half the pixel's strength: a look coming in as 0xFE68FE, or 254, 104, 254,
    // glows with 127, 52, 127.
    look.fireRed = look.red / 2;
    look.fireGreen = look.green / 2;
    look.fireBlue = look.blue / 2;
    look.fireAlpha = 125;
    return 1;
}
