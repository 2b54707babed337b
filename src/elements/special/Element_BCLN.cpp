// Breakable clone: a clone block that breaks under pressure.
#include "elements/special/Element_BCLN.h"

#include "elements/special/CloneSteps.h"

Element_BCLN::Element_BCLN()
{
    UniqueName = "DEFAULT_PT_BCLN";
    Name = "BCLN";
    Colour = 0xFFD040;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "Breakable Clone.";
    // Behaviour starts life but never lowers it; the countdown and the removal at its end rest on
    // the two life decay properties.
    Properties = ElemSolid | ElemLifeDecay | ElemLifeDecayKill | ElemTakesCtype | ElemNotCarried;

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

    BehaviourFn = &Element_BCLN::Behaviour;
}

namespace {

// Above this pressure the clone breaks loose; it then lasts a random time, drifting with the air.
constexpr float BreaksAbove = 4.0f;

} // namespace

int Element_BCLN::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    // A life of 0 means unbroken. Testing it keeps lasting pressure from restarting the countdown
    // on each update. The starting value is 80 to 119.
    if (p.life == 0 && self.Pressure() > BreaksAbove)
        p.life = RandomBelow(40) + 80;
    if (p.life != 0) {
        // A tenth of the air's velocity is added on each update, so speed builds up: air moving at
        // 5 adds 0.5 each time.
        p.vx += 0.1f * self.VelocityX();
        p.vy += 0.1f * self.VelocityY();
    }
    // Without a usable ctype this update only learns, and cloning starts on a later one. Breaking
    // loose does not stop either. For LIFE, tmp is the rule; for lava, the element it melted from.
    if (!CanClone(self.sim, p.ctype, p.tmp))
        LearnElement(self, false);
    else if (p.ctype == ElementId::LIFE)
        CloneLife(self, p.tmp);
    else
        CloneOnce(self, p.ctype, p.tmp);
    // The recipe is tried last, after this update's learning or cloning has been done as BCLN.
    return self.TryCombination(ElementId::ETRD, ElementId::PBCN);
}
