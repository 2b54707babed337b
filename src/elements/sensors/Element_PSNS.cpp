// Pressure sensor: sparks when the pressure exceeds its temperature.
#include "elements/sensors/Element_PSNS.h"

#include "elements/ParticleUpdate.h"
#include "elements/electronics/Element_SPRK.h"

Element_PSNS::Element_PSNS()
{
    UniqueName = "DEFAULT_PT_PSNS";
    Name = "PSNS";
    Colour = 0xDB2020;
    MenuVisible = 0;
    MenuSection = 3;
    Available = 1;
    Description = "Pressure sensor, creates a spark when the pressure is greater than its temperature.";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.96f;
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
    Hardness = 1;

    // This is 4 degrees Celsius, so a fresh sensor fires once the pressure passes 4 units.
    Temperature = 277.15f;
    // Zero conduction keeps heat from neighbouring particles from shifting the threshold, which is
    // the temperature itself.
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_PSNS::Behaviour;
}

// The threshold is the sensor's temperature read in degrees Celsius as pressure units.
int Element_PSNS::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& sensor = self.Particle();
    // At 277.15 K the limit is 277.15 - 273.15 = 4: pressure 5 goes on to spark, pressure 3
    // returns here. The comparison is strict, so a pressure equal to the limit does not fire.
    if (!(self.Pressure() > sensor.temp - 273.15f))
        return 0;
    sensor.life = 0;
    for (const Neighbour n : self.Around(2)) {
        // The empty test comes first because the later ones use the neighbour's type and record. A
        // neighbour whose life is not 0 is passed over.
        if (!n.IsEmpty() && Element_SPRK::SparkedBySource(self.sim, n.type) && n.Particle().life == 0 &&
            !self.InsulatedFrom(n))
            n.Spark();
    }
    return 0;
}
