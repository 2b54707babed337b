// Powered void: swallows entering particles while switched on.
#include "elements/powered/Element_PVOD.h"

#include "elements/powered/PowerSteps.h"

#include <algorithm>

using namespace ElementId;

Element_PVOD::Element_PVOD()
{
    UniqueName = "DEFAULT_PT_PVOD";
    Name = "PVOD";
    Colour = 0x792020;
    MenuVisible = 0;
    MenuSection = 2;
    Available = 1;
    Description = "Powered VOID. When activated, destroys entering particles.";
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

    BehaviourFn = &Element_PVOD::Behaviour;
    AppearanceFn = &Element_PVOD::Appearance;
    AppearanceFromCopiedFields = true;
}

// Watches the sparks around it itself, and takes its state from the pixels of its block instead of giving it: an
// on pixel starts switching off beside one that does, an off pixel comes on beside one that is on. The movement
// rules let an on PVOD swallow what enters it.
int Element_PVOD::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    if (p.life != PoweredOn && p.life > 0)
        --p.life;
    for (const Neighbour n : self.Around(2)) {
        if (n.IsEmpty())
            continue;
        if (IsFreshSparkFrom(n, PSCN)) {
            p.life = PoweredOn;
        } else if (IsFreshSparkFrom(n, NSCN)) {
            p.life = SwitchingOff;
        } else if (n.type == PVOD) {
            const int life = n.Particle().life;
            if (p.life == PoweredOn && IsSwitchingOff(life))
                p.life = SwitchingOff;
            else if (p.life == 0 && life == PoweredOn)
                p.life = PoweredOn;
        }
    }
    return 0;
}

// Redder the more it is powered.
int Element_PVOD::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    look.red += std::min(particle.life, PoweredOn) * 16;
    return 0;
}
