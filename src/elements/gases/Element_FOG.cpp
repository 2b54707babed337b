// Fog: the mist that sparked rime turns into.
#include "elements/gases/Element_FOG.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_FOG::Element_FOG()
{
    UniqueName = "DEFAULT_PT_FOG";
    Name = "FOG";
    Colour = 0xAAAAAA;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Fog, created when an electric current is passed through RIME.";
    Properties = ElemGas | ElemLifeDecay;

    Advection = 0.8f;
    AirDrag = 0.0f;
    AirLoss = 0.4f;
    Loss = 0.7f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 0.99f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 30;

    Temperature = 243.15f;
    HeatConduct = 100;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 373.15f;
    HighTemperatureTransition = ElementId::WTRV;

    BehaviourFn = &Element_FOG::Behaviour;
    // Fog neighbours are neither solid nor sparks, so among fog alone the behaviour changes
    // nothing and draws no random numbers. A reaction between fog and fog would break that.
    IdleAmongOwnKind = true;
}

// Fog freezes into rime on solids while its life is 0; sparks keep it fog for a while.
int Element_FOG::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& fog = self.Particle();
    for (const Neighbour n : self.Neighbours()) {
        if (n.IsEmpty())
            continue;
        // The draw comes before the life test, so a solid neighbour uses up a random number even
        // while life holds the rime off; swapping them would shift later draws.
        if (n.Has(ElemSolid) && OneIn(10) && fog.life == 0 && n.type != PCLN && n.type != CLNE)
            self.ConvertTo(RIME);
        // Adds 0 to 19 for each spark, so two sparks add at most 38. The freezing test has already
        // run for this neighbour, so the added life counts only from the next one on.
        if (n.type == SPRK)
            fog.life += RandomBelow(20);
    }
    return 0;
}
