// Clay dust: makes paste with water.
#include "elements/powders/Element_CLST.h"

#include "base/Assume.h"
#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

using namespace ElementId;

namespace {

// How hard clay grains pull together: cold clay clumps, warm clay barely.
float Stickiness(float kelvin)
{
    if (kelvin < 195)
        return 0.05f;
    if (kelvin < 295)
        return 0.015f;
    if (kelvin < 350)
        return 0.01f;
    return 0.005f;
}

} // namespace

Element_CLST::Element_CLST()
{
    UniqueName = "DEFAULT_PT_CLST";
    Name = "CLST";
    Colour = 0xE4A4A4;
    MenuVisible = 0;
    MenuSection = 8;
    Available = 1;
    Description = "Clay dust. Produces paste when mixed with water.";
    Properties = ElemGranular;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.2f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 55;

    Flammable = 0;
    Explosive = 0;
    Meltable = 2;
    Hardness = 2;

    Temperature = 295.15f;
    HeatConduct = 70;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 1256.0f;
    HighTemperatureTransition = ElementId::LAVA;

    BehaviourFn = &Element_CLST::Behaviour;
    AppearanceFn = &Element_CLST::Appearance;
    AppearanceFromCopiedFields = true;
}

// Clay soaks up water into paste, blows up with nitroglycerin and clumps with the clay around it. The scan goes on
// whatever the grain has become. The grain's velocity and pull stay in registers between clay neighbours; both are
// read back whenever a particle is made or removed.
int Element_CLST::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& clay = self.Particle();
    float pull = Stickiness(clay.temp);
    float vx = clay.vx;
    float vy = clay.vy;
    const auto pullTowards = [&](int rx, int ry) __attribute__((always_inline))
    {
        vx += rx * pull;
        vy += ry * pull;
    };
    // Among clay alone the grain only clumps, which changes no map entry, so the square holds clay throughout and no
    // pixel's element need be read. Only while the simulation takes its short forms; counted for the tests.
    if (self.sim.deriveShortForms && TypesWithinTwo(self).AllOf(CLST)) {
        ++self.sim.shortForms.ownKindScans[CLST];
        ScanEntriesWithinTwo(
            self, [&](int rx, int ry, [[maybe_unused]] int entry) __attribute__((always_inline)) {
                KELVANE_ASSUME(EntryType(entry) == CLST);
                pullTowards(rx, ry);
                return false;
            });
        clay.vx = vx;
        clay.vy = vy;
        return 0;
    }
    ScanEntriesWithinTwo(
        self, [&](int rx, int ry, int entry) __attribute__((always_inline)) {
            const int type = EntryType(entry);
            if (type == CLST) {
                pullTowards(rx, ry);
                return false;
            }
            if (type != WATR && type != NITR)
                return false;
            if (type == WATR && !OneIn(1500))
                return false;
            clay.vx = vx;
            clay.vy = vy;
            const Neighbour n = self.At(rx, ry);
            if (type == WATR) {
                self.RecreateAs(PSTS);
                n.Remove();
            } else {
                self.RecreateAs(BANG);
                n.RecreateAs(BANG);
            }
            pull = Stickiness(clay.temp);
            vx = clay.vx;
            vy = clay.vy;
            return false;
        });
    clay.vx = vx;
    clay.vy = vy;
    return 0;
}

// Seven shades of clay, from much darker than the colour to a little lighter.
int Element_CLST::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    const double shade = (static_cast<double>(particle.tmp) - 5) * 16;
    look.red = SaturateToInt(look.red + shade);
    look.green = SaturateToInt(look.green + shade);
    look.blue = SaturateToInt(look.blue + shade);
    return 0;
}
