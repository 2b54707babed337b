// Shield of the second level, stronger than the first.
#include "elements/hidden/Element_SHLD2.h"

#include "elements/ParticleUpdate.h"
#include "elements/solids/Element_SHLD1.h"

// Fills in a solid shield whose Behaviour answers to what lies around it. Sparks act on it only
// when its life is zero, and may raise it to SHLD3; SHLD4 may raise it at any time. While life
// remains, it fills empty pixels beside it with SHLD1.
Element_SHLD2::Element_SHLD2()
{
    UniqueName = "DEFAULT_PT_SHLD2";
    Name = "SHD2";
    Colour = 0x777777;
    MenuVisible = 0;
    MenuSection = 17;
    Available = 1;
    Description = "Shield lvl 2.";
    Properties = ElemSolid | ElemLifeDecay;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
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
    // Above this pressure the shield vanishes, as its transition leads to NONE.
    HighPressure = 15.0f;
    HighPressureTransition = ElementId::NONE;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_SHLD2::Behaviour;
    // Among its own kind alone, a shield meets none of the three cases in Behaviour; a new case
    // for SHLD2 neighbours would break this.
    IdleAmongOwnKind = true;
}

int Element_SHLD2::Behaviour(const ParticleUpdate& self)
{
    using namespace ElementId;
    ParticleRecord& shield = self.Particle();
    for (const Neighbour n : self.Neighbours()) {
        if (n.type == SPRK && shield.life == 0) {
            // The low three bits are all zero once in eight draws.
            if ((RandomInt() & 7) == 0) {
                self.ConvertTo(SHLD3);
                // The loop tests this same record, so the neighbours still to come in this scan
                // see the new life.
                shield.life = Element_SHLD1::RestFrames;
            }
            // Runs for the spark whether or not the shield was raised.
            Element_SHLD1::GrowAroundSpark(self, n, Element_SHLD1::RestFrames);
        } else if (n.type == SHLD4 && Chance(2, 5)) {
            self.ConvertTo(SHLD3);
            shield.life = Element_SHLD1::RestFrames;
        } else if (n.IsEmpty() && shield.life > 0) {
            self.Create(n.x, n.y, SHLD1);
        }
    }
    return 0;
}
