// Yeast: multiplies when warm.
#include "elements/powders/Element_YEST.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_YEST::Element_YEST()
{
    UniqueName = "DEFAULT_PT_YEST";
    Name = "YEST";
    Colour = 0xEEE0C0;
    MenuVisible = 0;
    MenuSection = 8;
    Available = 1;
    Description = "Yeast, grows when warm (~37C).";
    Properties = ElemGranular;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 80;

    Flammable = 15;
    Explosive = 0;
    Meltable = 0;
    Hardness = 30;

    Temperature = 295.15f;
    HeatConduct = 70;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    // Overheated yeast turns into DYST, the same type that Behaviour reacts to, so one scorched
    // grain can go on to kill its neighbours.
    HighTemperature = 373.0f;
    HighTemperatureTransition = ElementId::DYST;

    BehaviourFn = &Element_YEST::Behaviour;
}

// Yeast multiplies when warm, around 37 degrees; dead yeast kills it, except in legacy mode.
int Element_YEST::Behaviour(const ParticleUpdate& self)
{
#pragma GCC unroll 8 // unrolled, the scan's offsets become constants
    // Each DYST neighbour gets its own one in six chance, so two of them kill with a chance of
    // 11/36. The draw comes before the legacy test and uses up a random number even in legacy
    // mode.
    for (const Neighbour n : self.Neighbours())
        if (n.type == DYST && OneIn(6) && !self.sim.legacyEnable)
            self.ConvertTo(DYST);

    const float temp = self.Particle().temp;
    // Both bounds are exclusive, roughly 30 to 44 degrees Celsius; yeast at its default 295.15 K
    // must be warmed first.
    if (temp > 303 && temp < 317) {
        // Separate statements fix the order of the draws, which function arguments would not. With
        // r1 = 3 and r2 = 5 the target is x + 1, y - 1.
        const int r1 = RandomInt();
        const int r2 = RandomInt();
        self.Create(self.x - 1 + r2 % 3, self.y - 1 + r1 % 3, YEST);
    }
    return 0;
}
