// Shield of the fourth level, the strongest.
#include "elements/hidden/Element_SHLD4.h"

#include "elements/ParticleUpdate.h"
#include "elements/solids/Element_SHLD1.h"

Element_SHLD4::Element_SHLD4()
{
    UniqueName = "DEFAULT_PT_SHLD4";
    Name = "SHD4";
    Colour = 0x212121;
    MenuVisible = 0;
    MenuSection = 17;
    Available = 1;
    Description = "Shield lvl 4.";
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
    // Unlike the NoTransition entries around it, this limit has a target: past a pressure of 40
    // the shield goes to NONE.
    HighPressure = 40.0f;
    HighPressureTransition = ElementId::NONE;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_SHLD4::Behaviour;
    // Holds because a neighbour of type SHLD4 matches no branch in Behaviour, so a shield enclosed
    // by its own kind has nothing to do.
    IdleAmongOwnKind = true;
}

int Element_SHLD4::Behaviour(const ParticleUpdate& self)
{
    using namespace ElementId;
    ParticleRecord& shield = self.Particle();
    for (const Neighbour n : self.Neighbours()) {
        // The shield is held by reference, so a life changed while one neighbour is handled is
        // what the test sees for the next.
        if (n.type == SPRK && shield.life == 0) {
            Element_SHLD1::GrowAroundSpark(self, n, Element_SHLD1::RestFrames);
        } else if (n.type == SHLD2) {
            if (shield.life > 3)
                Element_SHLD1::ChangeLevel(n, SHLD3);
        } else if (n.IsEmpty() && OneIn(5500)) {
            // The draw is made only for empty pixels: with three of them around, the chance of a
            // bud is about 3 in 5500 per update.
            Element_SHLD1::Bud(self, n);
        }
    }
    return 0;
}
