// Stone: a heavy powder that melts into lava.
#include "elements/powders/Element_STNE.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

namespace {

// Stone weathers only in every twentieth (warm water) or tenth (water under pressure) slot.
constexpr float WeatheringHeat = 323.15f;
constexpr int SaltSlotStep = 20;
constexpr int SandSlotStep = 10;
constexpr float WeatheringPressure = 2;

} // namespace

Element_STNE::Element_STNE()
{
    UniqueName = "DEFAULT_PT_STNE";
    Name = "STNE";
    Colour = 0xA0A0A0;
    MenuVisible = 1;
    MenuSection = 8;
    Available = 1;
    Description = "Heavy particles. Meltable.";
    Properties = ElemGranular;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 90;

    Flammable = 0;
    Explosive = 0;
    Meltable = 5;
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 150;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 983.0f;
    HighTemperatureTransition = ElementId::LAVA;

    BehaviourFn = &Element_STNE::Behaviour;
    IdleAmongOwnKind = true;
}

// Warm water weathers stone into salt, water under pressure grinds it into sand, and stone with dust and salt
// makes clay, using up one grain of each.
int Element_STNE::Behaviour(const ParticleUpdate& self)
{
    const ParticleRecord& stone = self.Particle();
    const bool isStone = stone.type == STNE;
    int dust = -1;
    int salt = -1;
    for (const Neighbour n : self.Neighbours()) {
        switch (n.type) {
        case DUST:
            dust = n.index;
            break;
        case SALT:
            salt = n.index;
            break;
        case WATR:
            if (!isStone)
                break;
            if (stone.temp >= WeatheringHeat && self.i % SaltSlotStep == 0) {
                self.RecreateAs(SALT);
                return 1;
            }
            if (self.Pressure() > WeatheringPressure && self.i % SandSlotStep == 0) {
                self.RecreateAs(SAND);
                return 1;
            }
            break;
        default:
            break;
        }
    }
    if (dust >= 0 && salt >= 0 && isStone) {
        self.RecreateAs(CLST);
        self.sim.RemoveParticle(dust);
        self.sim.RemoveParticle(salt);
        return 1;
    }
    return 0;
}
