// Fuse powder: burns slowly like a fuse.
#include "elements/explosives/Element_FSEP.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_FSEP::Element_FSEP()
{
    UniqueName = "DEFAULT_PT_FSEP";
    Name = "FSEP";
    Colour = 0x63AD5F;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Fuse Powder. Burns slowly like FUSE.";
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
    Weight = 70;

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

    BehaviourFn = &Element_FSEP::Behaviour;
}

namespace {

// Above this life the powder is unlit; below it, it burns down.
constexpr int Unlit = 40;
constexpr float IgnitionTemperature = 673.15f;
constexpr int PlasmaLife = 50;

// The pixels within two of the particle that could light it: any particle once it is hot enough, a spark otherwise.
int Igniters(const ParticleUpdate& self, bool hot)
{
    const auto lights = [hot](int entry) { return hot ? entry != 0 : EntryType(entry) == SPRK; };
    const int* const centre = &self.sim.particleMap[self.y][self.x];
    int count = 0;
    for (int ry = -2; ry <= 2; ry++)
        for (int rx = -2; rx <= 2; rx++)
            count += lights(centre[ry * SimWidth + rx]);
    return count - lights(*centre);
}

} // namespace

int Element_FSEP::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    if (p.life < 1) {
        if (self.RecreateAs(PLSM) >= 0)
            p.life = PlasmaLife;
        return 1;
    }
    if (p.life > Unlit - 1) {
        // Each neighbour that could light the powder gets a chance until one does; at life Unlit it waits for
        // nothing. Only their number matters, since the scan changes no particle but this one.
        if (p.life > Unlit) {
            for (int chances = Igniters(self, p.temp >= IgnitionTemperature); chances > 0; chances--) {
                if (OneIn(15)) {
                    p.life = Unlit - 1;
                    break;
                }
            }
        }
        return 0;
    }
    p.life--;
    if (OneIn(10)) {
        const int dy = RandomInt() % 3 - 1;
        const int j = self.Create(self.x - 1 + RandomBelow(3), self.y + dy, PLSM);
        if (j >= 0)
            self.sim.particles[j].life = PlasmaLife;
    }
    return 0;
}
