// Coal: burns very slowly and glows red when hot.
#include "elements/solids/Element_COAL.h"

#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

#include <algorithm>
#include <cmath>

using namespace ElementId;

namespace {

// Coal whose life is below this is burning: it loses a unit of life and throws out fire every frame.
constexpr int BurningBelow = 100;
// A coal block squeezed past this pressure starts to crumble; tmp counts down to the break.
constexpr float CrumblingPressure = 4.3f;
constexpr int CrumbleStart = 39;
// Broken coal crushed against metal past this pressure makes instant conductor or electrode.
constexpr float CrushingPressure = 10;

// Broken coal reacting with what it touches: the first neighbour that qualifies acts, and the grain is used up.
// Among broken coal alone none does.
int ReactBrokenCoal(const ParticleUpdate& self)
{
    if (SurroundedBy(self, BCOL))
        return 0;
    const float pressure = self.Pressure();
    for (const Neighbour n : self.Neighbours()) {
        if (n.type == DUST && self.i % 2 == 0) {
            self.RecreateAs(GUNP);
            n.Remove();
            return 1;
        }
        if (n.type == METL && pressure > CrushingPressure) {
            n.RecreateAs(INST);
            self.Remove();
            return 1;
        }
        if (n.type == IRON && pressure > CrushingPressure) {
            n.RecreateAs(ETRD);
            self.Remove();
            return 1;
        }
    }
    return 0;
}

} // namespace

Element_COAL::Element_COAL()
{
    UniqueName = "DEFAULT_PT_COAL";
    Name = "COAL";
    Colour = 0x222222;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Coal, Burns very slowly. Gets red when hot.";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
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
    Hardness = 20;

    Temperature = 295.15f;
    HeatConduct = 200;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_COAL::Behaviour;
    AppearanceFn = &Element_COAL::Appearance;
    AppearanceFromCopiedFields = true;
}

// Coal burns down its life slowly and then becomes fire; squeezed, a block crumbles into broken coal. Both remember
// in tmp2 the hottest they have been, which their colour shows.
int Element_COAL::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& coal = self.Particle();
    if (coal.life <= 0) {
        self.RecreateAs(FIRE);
        return 1;
    }
    if (coal.life < BurningBelow) {
        coal.life--;
        const int r1 = RandomInt();
        const int r2 = RandomInt();
        self.Create(self.x - 1 + r2 % 3, self.y - 1 + r1 % 3, FIRE);
    }
    if (coal.type == COAL) {
        if (self.Pressure() > CrumblingPressure && coal.tmp > CrumbleStart + 1) {
            coal.tmp = CrumbleStart;
        } else if (coal.tmp >= 1 && coal.tmp <= CrumbleStart) {
            coal.tmp--;
        } else if (coal.tmp < 1) {
            self.RecreateAs(BCOL);
            return 1;
        }
    } else if (coal.type == BCOL && ReactBrokenCoal(self)) {
        return 1;
    }
    if (coal.temp > static_cast<float>(coal.tmp2))
        coal.tmp2 = SaturateToInt(coal.temp);
    return 0;
}

// Grey that lightens with the hottest temperature reached, and a red glow while hot.
int Element_COAL::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    int grey = SaturateToInt(look.red + (static_cast<float>(particle.tmp2) - 295.15f) * 0.33333334f);
    grey = std::max(std::min(grey, 170), look.green);
    look.red = grey;
    look.green = grey;
    look.blue = grey;

    if (particle.temp > 395.15f) {
        if (particle.temp <= 595.15f) {
            const int q = SaturateToInt(particle.temp - 395.15f);
            look.red = SaturateToInt(look.red + std::sin(q * 0.006283) * 226);
            look.green = SaturateToInt(look.green + std::sin(q * 0.02858765 + 3.14) * 34);
            look.blue = SaturateToInt(look.blue + std::sin(q * 0.01394826 + 3.14) * 64);
        } else {
            look.red = SaturateToInt(look.red + 214.93618424443196);
            look.green = SaturateToInt(look.green + 18.26864416365668);
            look.blue = SaturateToInt(look.blue + -22.157744159334268);
        }
    }
    return 0;
}
