// Gravitons: particles that carry Newtonian gravity.
#include "elements/radioactive/Element_GRVT.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

// Sets up the element and hooks two static callbacks into it through BehaviourFn and AppearanceFn.
// Behaviour turns the particle's tmp into a mass for the coarse cell it stands in, then deals with
// whatever lies on the same pixel. Appearance writes only the fire colour and its blend flag, the
// same for each particle.
Element_GRVT::Element_GRVT()
{
    UniqueName = "DEFAULT_PT_GRVT";
    Name = "GRVT";
    Colour = 0x00EE76;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Gravitons. Create Newtonian Gravity.";
    Properties = ElemEnergy | ElemLifeDecay | ElemLifeDecayKill;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
    Loss = 1.0f;
    Collision = -0.99f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = -1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 61;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_GRVT::Behaviour;
    AppearanceFn = &Element_GRVT::Appearance;
}

// A graviton stamps its mass into the gravity field's input each frame, and turns acid into glow.
int Element_GRVT::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    float mass;
    // tmp is kept within -100 to 100 and scaled by 0.2, so 50 gives a mass of 10, while 100 and
    // above give 20.
    if (p.tmp >= 100) {
        p.tmp = 100;
        mass = 20;
    } else if (p.tmp < -99) {
        p.tmp = -100;
        mass = -20;
    } else {
        mass = p.tmp * 0.2f;
    }
    // The mass is assigned, not added, so when several gravitons share a cell the last one updated
    // decides its value.
    self.sim.massMap[self.y / CELL][self.x / CELL] = mass;

    const Neighbour under = self.At(0, 0);
    if (under.type == ACID)
        under.RecreateAs(GLOW);
    return 0;
}

int Element_GRVT::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    look.fireAlpha = 5;
    look.fireRed = 0;
    look.fireGreen = 250;
    look.fireBlue = 170;
    look.flags |= LookFireBlend;
    return 1;
}
