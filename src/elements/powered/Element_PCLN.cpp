// Powered clone: duplicates what touches it while switched on.
#include "elements/powered/Element_PCLN.h"

#include "elements/powered/PowerSteps.h"
#include "elements/special/CloneSteps.h"

#include <algorithm>

using namespace ElementId;

Element_PCLN::Element_PCLN()
{
    UniqueName = "DEFAULT_PT_PCLN";
    Name = "PCLN";
    Colour = 0x3B3B0A;
    MenuVisible = 0;
    MenuSection = 2;
    Available = 1;
    Description = "Powered clone. When activated, duplicates any particles it touches.";
    Properties = ElemSolid | ElemNotCarried;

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
    Hardness = 1;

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

    BehaviourFn = &Element_PCLN::Behaviour;
    AppearanceFn = &Element_PCLN::Appearance;
    AppearanceFromCopiedFields = true;
}

// Watches the sparks around it itself, and takes its power from the pixels of its block instead of giving it.
int Element_PCLN::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    // PoweredOn is held, while lower values fall by one per update down to zero. Counting before
    // the scan means a state set below keeps its full value until the next update.
    if (p.life != PoweredOn && p.life >= 1)
        --p.life;
    for (const Neighbour n : self.Around(2)) {
        if (n.IsEmpty())
            continue;
        // The scan does not stop at a spark, so with both kinds in reach the one scanned last
        // decides. Every later neighbour is judged against the life left by the earlier ones.
        if (IsFreshSparkFrom(n, PSCN)) {
            p.life = PoweredOn;
        } else if (IsFreshSparkFrom(n, NSCN)) {
            p.life = SwitchingOff;
        } else if (n.type == PCLN) {
            const int life = n.Particle().life;
            // A pixel comes on only from exactly zero. One still counting down ignores a lit
            // neighbour, so a switch-off can cross the block without being undone behind its
            // front.
            if (p.life == PoweredOn && IsSwitchingOff(life))
                p.life = SwitchingOff;
            else if (p.life == 0 && life == PoweredOn)
                p.life = PoweredOn;
        }
    }
    // Learning happens even while the power is off, but only as long as there is no usable element
    // to copy. It may find none, hence the second test.
    if (!CanClone(self.sim, p.ctype, p.tmp)) {
        LearnElement(self, true);
        if (!CanClone(self.sim, p.ctype, p.tmp))
            return 0;
    }
    // Since this follows the scan, a clone switched on in this update also duplicates in it.
    if (p.life == PoweredOn)
        PoweredClone(self, p.ctype, p.tmp);
    return 0;
}

int Element_PCLN::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    // Equal red and green make the glow yellow, capped at the PoweredOn level.
    const int v = std::min(particle.life, PoweredOn) * 10;
    look.red += v;
    look.green += v;
    return 0;
}
