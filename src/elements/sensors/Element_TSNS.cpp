// Temperature sensor: sparks when something hotter is near.
#include "elements/sensors/Element_TSNS.h"

#include "elements/ParticleUpdate.h"
#include "elements/electronics/Element_SPRK.h"

Element_TSNS::Element_TSNS()
{
    UniqueName = "DEFAULT_PT_TSNS";
    Name = "TSNS";
    Colour = 0xFD00D5;
    MenuVisible = 0;
    MenuSection = 3;
    Available = 1;
    Description = "Temperature sensor, creates a spark when there's a nearby particle with a greater temperature.";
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

    BehaviourFn = &Element_TSNS::Behaviour;
}

namespace {

using namespace ElementId;

constexpr int MaxRadius = 25;

} // namespace

int Element_TSNS::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& sensor = self.Particle();
    int radius = sensor.tmp2;
    if (radius > MaxRadius) {
        radius = MaxRadius;
        sensor.tmp2 = MaxRadius;
    }

    // What it sensed last frame sparks the conductors around it now.
    if (sensor.life != 0) {
        sensor.life = 0;
        for (const Neighbour n : self.Around(2)) {
            if (!n.IsEmpty() && Element_SPRK::SparkedBySource(self.sim, n.type) && n.Particle().life == 0 &&
                !self.InsulatedFrom(n))
                n.Spark();
        }
    }

    for (int rx = -radius; rx <= radius; ++rx) {
        for (int ry = -radius; ry <= radius; ++ry) {
            if (!InsideField(self.x + rx, self.y + ry) || (rx == 0 && ry == 0))
                continue;
            const Neighbour n = self.OccupantAt(rx, ry);
            if (n.IsEmpty())
                continue;
            const ParticleRecord& other = n.Particle();
            if (other.type != METL && other.type != TSNS && other.temp > sensor.temp)
                sensor.life = 1;
        }
    }
    return 0;
}
