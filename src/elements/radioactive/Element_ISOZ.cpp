// Isotope Z: a radioactive liquid that decays into light.
#include "elements/radioactive/Element_ISOZ.h"

#include "elements/ParticleUpdate.h"

#include <cmath>

using namespace ElementId;

// Sets up the liquid and its one reaction, a random decay that needs negative pressure. Behaviour
// first decides whether to decay, then remakes the particle as a photon and gives it a velocity.
// Element_ISZS calls the same Behaviour, so a change here alters the solid too.
Element_ISOZ::Element_ISOZ()
{
    UniqueName = "DEFAULT_PT_ISOZ";
    Name = "ISOZ";
    Colour = 0xAA30D0;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Isotope-Z. Radioactive liquid, decays into photons when touching PHOT or under negative pressure.";
    Properties = ElemLiquid | ElemNeutronPenetrable;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 24;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 293.15f;
    HeatConduct = 29;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 160.0f;
    LowTemperatureTransition = ElementId::ISZS;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_ISOZ::Behaviour;
}

// Under negative pressure the isotope now and then decays into a photon flying off in a random direction.
int Element_ISOZ::Behaviour(const ParticleUpdate& self)
{
    // At pressure -10 the second test passes for 40 draws in 1000, which makes 1 in 5000 per
    // update overall. At zero or positive pressure the threshold is not above 0, so no decay
    // happens.
    if (!OneIn(200) || RandomBelow(1000) >= SaturateToInt(-4 * self.Pressure()))
        return 0;
    if (self.RecreateAs(PHOT) >= 0) {
        ParticleRecord& p = self.Particle();
        // The speed is drawn before the angle; swapping the two calls would change which random
        // number feeds which.
        const int speedDraw = RandomInt();
        const float angle = RandomBelow(360) * 0.01745328f;
        const float speed = (speedDraw % 228 + 128) * 0.007874016f;
        p.vx = std::cos(angle) * speed;
        p.vy = std::sin(angle) * speed;
    }
    return 0;
}
