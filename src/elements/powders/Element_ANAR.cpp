// Anti-air: a very light dust that falls upwards.
#include "elements/powders/Element_ANAR.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

// Fills in a powder that rises: Gravity, Advection and AirDrag are all negative, where the
// ordinary powders have them positive. Behaviour then handles its one reaction, with cold flame.
Element_ANAR::Element_ANAR()
{
    UniqueName = "DEFAULT_PT_ANAR";
    Name = "ANAR";
    Colour = 0xFFFFEE;
    MenuVisible = 0;
    MenuSection = 8;
    Available = 1;
    Description = "Anti-air. Very light dust, which behaves opposite gravity.";
    Properties = ElemGranular;

    Advection = -0.7f;
    AirDrag = -0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0.1f;
    Gravity = -0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 85;

    Flammable = 0;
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
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_ANAR::Behaviour;
    // Holds because Behaviour reacts to HFLM alone; a reaction between ANAR grains would be
    // skipped while this is set.
    IdleAmongOwnKind = true;
}

// Cold flame takes the anti-air over, each touch chilling both to absolute zero and thinning the air a little.
int Element_ANAR::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& anar = self.Particle();
    for (const Neighbour n : self.Neighbours()) {
        if (n.type == HFLM && OneIn(4)) {
            // A failed conversion ends the scan before this touch alters anything. After a success
            // the scan goes on, so a second HFLM neighbour that passes its one in four draws a new
            // life and lowers the pressure again, by 1.0 in all.
            if (!self.ConvertTo(HFLM))
                return 1;
            anar.life = RandomBetween(50, 199);
            anar.temp = 0;
            n.Particle().temp = 0;
            self.Pressure() -= 0.5f;
        }
    }
    return 0;
}
