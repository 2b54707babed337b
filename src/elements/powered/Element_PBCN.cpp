// Powered breakable clone: duplicates while switched on and breaks under pressure.
#include "elements/powered/Element_PBCN.h"

#include "elements/powered/PowerSteps.h"
#include "elements/special/CloneSteps.h"

#include <algorithm>

Element_PBCN::Element_PBCN()
{
    UniqueName = "DEFAULT_PT_PBCN";
    Name = "PBCN";
    Colour = 0x3B1D0A;
    MenuVisible = 0;
    MenuSection = 2;
    Available = 1;
    Description = "Powered breakable clone.";
    Properties = ElemSolid | ElemNotCarried;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.97f;
    Loss = 0.5f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 12;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_PBCN::Behaviour;
    AppearanceFn = &Element_PBCN::Appearance;
    AppearanceFromCopiedFields = true;
}

namespace {

// Above this pressure the clone breaks loose; it then lasts a random time in tmp2, drifting with the air.
constexpr float BreaksAbove = 4.0f;

} // namespace

int Element_PBCN::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    if (p.tmp2 != 0 || self.Pressure() > BreaksAbove) {
        const int timer = p.tmp2 != 0 ? p.tmp2 : RandomBelow(40) + 80;
        p.vx += 0.1f * self.VelocityX();
        p.tmp2 = timer - 1;
        p.vy += 0.1f * self.VelocityY();
        if (p.tmp2 == 0) {
            self.Remove();
            return 1;
        }
    }
    if (!CanClone(self.sim, p.ctype, p.tmp))
        LearnElement(self, true);
    if (p.life == PoweredOn) {
        SpreadPower(self);
        if (CanClone(self.sim, p.ctype, p.tmp))
            PoweredClone(self, p.ctype, p.tmp);
    } else {
        CountDownPower(p);
    }
    return 0;
}

// Shows its power in red and, half as strongly (rounded down), in green.
int Element_PBCN::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    const int v = std::min(particle.life, PoweredOn) * 10;
    look.red += v;
    look.green += v >> 1;
    return 0;
}
