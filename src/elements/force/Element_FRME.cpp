// Frame: pistons move a block of it as one piece.
#include "elements/force/Element_FRME.h"

#include "particles/ParticleRecord.h"

Element_FRME::Element_FRME()
{
    UniqueName = "DEFAULT_PT_FRME";
    Name = "FRME";
    Colour = 0x999988;
    MenuVisible = 0;
    MenuSection = 4;
    Available = 1;
    Description = "Frame, can be used with pistons to push many particles.";
    Properties = ElemSolid | ElemLifeDecay;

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
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    AppearanceFn = &Element_FRME::Appearance;
    AppearanceFromCopiedFields = true;
}

// Brighter where tmp is set.
int Element_FRME::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    // Element_PSTN reads the same field when it pulls a frame back: a column whose frame pixel has
    // tmp 0 drags along whatever touches it, one with tmp set pulls only frame. The brighter frame
    // is therefore the non-sticky one.
    if (particle.tmp != 0) {
        // Starting from the element's own colour 0x999988, this gives 183, 183 and 166, well
        // inside the range of a colour byte.
        look.red += 30;
        look.green += 30;
        look.blue += 30;
    }
    return 0;
}
