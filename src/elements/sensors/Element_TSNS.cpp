// Temperature sensor: sparks when something hotter is near.
#include "elements/sensors/Element_TSNS.h"

#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"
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

// Whether the pixel holds a particle other than metal or a sensor that is hotter than `kelvin`: the particle map's
// `entry` there, or the photon map's (`photonEntry`) where that is empty.
bool HotterAt(const Simulation& sim, int entry, const int* photonEntry, float kelvin)
{
    if (!entry)
        entry = *photonEntry;
    if (!entry)
        return false;
    const ParticleRecord& other = sim.particles[EntryIndex(entry)];
    return other.temp > kelvin && other.type != METL && other.type != TSNS;
}

// Whether the square of the radius around the sensor, within the field, holds a particle that HotterAt finds.
// Finding one is all the scan can do, so it ends there.
bool SensesHotter(const ParticleUpdate& self, int radius, float kelvin)
{
    const int* const photons = &self.sim.photonMap[self.y][self.x];
    return ScanEntriesWithin(self, radius, [&](int rx, int ry, int entry) {
        return HotterAt(self.sim, entry, &photons[ry * SimWidth + rx], kelvin);
    });
}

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

    if (SensesHotter(self, radius, sensor.temp))
        sensor.life = 1;
    return 0;
}
