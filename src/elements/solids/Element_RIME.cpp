// Rime: frost left when steam cools fast.
#include "elements/solids/Element_RIME.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_RIME::Element_RIME()
{
    UniqueName = "DEFAULT_PT_RIME";
    Name = "RIME";
    Colour = 0xCCCCCC;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Solid, created when steam cools rapidly and goes through sublimation.";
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
    Hardness = 30;

    Temperature = 243.15f;
    HeatConduct = 100;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    // Rime starts at 243.15, so it has to warm by 30 degrees before it turns to water.
    HighTemperature = 273.15f;
    HighTemperatureTransition = ElementId::WATR;

    BehaviourFn = &Element_RIME::Behaviour;
    // Behaviour reacts to sparks and fog alone, so neighbours that are rime give it nothing to do.
    IdleAmongOwnKind = true;
}

// Sparks and fog turn rime into fog; life is the fog's lifetime. The last neighbour to do so decides it.
int Element_RIME::Behaviour(const ParticleUpdate& self)
{
    // The scan does not stop at the first hit. If both conversions succeed, a spark followed by
    // fog of life 30 leaves life 30; in the other order the spark's draw of 60 to 109 stands.
    for (const Neighbour n : self.Neighbours()) {
        if (n.type == SPRK) {
            if (self.ConvertTo(FOG))
                self.Particle().life = RandomBelow(50) + 60;
        } else if (n.type == FOG && n.Particle().life > 0) {
            // Passing on the neighbour's remaining life, not a fresh one, keeps fog from gaining
            // time as it spreads through rime.
            const int life = n.Particle().life;
            if (self.ConvertTo(FOG))
                self.Particle().life = life;
        }
    }
    return 0;
}
