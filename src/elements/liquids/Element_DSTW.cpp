// Distilled water: water that does not conduct electricity.
#include "elements/liquids/Element_DSTW.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_DSTW::Element_DSTW()
{
    UniqueName = "DEFAULT_PT_DSTW";
    Name = "DSTW";
    Colour = 0x1020C0;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Distilled water, does not conduct electricity.";
    Properties = ElemLiquid | ElemNeutronPasses;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 30;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 293.15f;
    HeatConduct = 23;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 273.15f;
    LowTemperatureTransition = ElementId::ICEI;
    HighTemperature = 373.0f;
    HighTemperatureTransition = ElementId::WTRV;

    BehaviourFn = &Element_DSTW::Behaviour;
    // A neighbour of type DSTW falls to the default case in Behaviour, so water enclosed by its
    // own kind has nothing to do.
    IdleAmongOwnKind = true;
}

// Fire goes out in it; salt, salt water and tap water spoil it.
int Element_DSTW::Behaviour(const ParticleUpdate& self)
{
    // Converting the water does not end the scan: later neighbours still act on it, so the last
    // conversion to succeed decides what it becomes.
    for (const Neighbour n : self.Neighbours()) {
        switch (n.type) {
        case FIRE:
            n.Remove();
            if (OneIn(30)) {
                self.Remove();
                // The water is gone, so the scan must stop here rather than go on acting for a
                // removed particle.
                return 1;
            }
            break;
        case SALT:
            if (OneIn(50)) {
                // The salt dissolves in only a third of these cases, 1 in 150 per update overall,
                // so one grain spoils three particles of water on average.
                self.ConvertTo(SLTW);
                if (OneIn(3))
                    n.ConvertTo(SLTW);
            }
            break;
        case SLTW:
            // The second draw is made only when the first fails. Contact with salt water therefore
            // gives salt water 1 time in 2000 and tap water just under 1 time in 100, about twenty
            // times as often.
            if (OneIn(2000))
                self.ConvertTo(SLTW);
            else if (OneIn(100))
                self.ConvertTo(WATR);
            break;
        case WATR:
            if (OneIn(100))
                self.ConvertTo(WATR);
            break;
        // With legacyEnable set, the temperature does not matter. The life of 4 is given only when
        // the conversion to fire succeeds, so water that stays water keeps its own.
        case RBDM:
        case LRBD:
            // Rubidium reacts with all but the coldest distilled water.
            if ((self.sim.legacyEnable || self.Particle().temp > 12.0f) && OneIn(100) && self.ConvertTo(FIRE))
                self.Particle().life = 4;
            break;
        default:
            break;
        }
    }
    return 0;
}
