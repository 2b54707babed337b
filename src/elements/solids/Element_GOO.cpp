// Goo: a solid that deforms and dissolves under pressure.
#include "elements/solids/Element_GOO.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_GOO::Element_GOO()
{
    // Behaviour starts a life countdown but does not lower it or remove the goo at zero; the two
    // life flags below cover that.
    UniqueName = "DEFAULT_PT_GOO";
    Name = "GOO";
    Colour = 0x804000;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Deforms and disappears under pressure.";
    Properties = ElemSolid | ElemNeutronPenetrable | ElemLifeDecay | ElemLifeDecayKill;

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
    HeatConduct = 75;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_GOO::Behaviour;
}

// Pressure sets goo drifting with the air until its life runs out; every twentieth slot grows into plant in water.
int Element_GOO::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& goo = self.Particle();
    // Only pressure above 1 starts the drift, suction does not. Once life is set the drift goes on
    // even if the pressure drops again.
    const bool deforming = goo.life != 0 || self.Pressure() > 1.0f;
    if (deforming) {
        // The lifetime is drawn once, so lasting pressure does not restart the countdown.
        if (goo.life == 0)
            goo.life = RandomBetween(300, 379);
        goo.vx += 0.1f * self.VelocityX();
        goo.vy += 0.1f * self.VelocityY();
    }
    // The slot number decides, not chance: slot 40 passes this test on each call, slot 41 on none.
    if (self.i % 20 == 0) {
        for (const Neighbour n : self.Neighbours()) {
            if (n.type == WATR) {
                // The particle is no longer goo after this, so the scan ends at the first water
                // found. The water itself is not used up.
                self.RecreateAs(PLNT);
                return 1;
            }
        }
    }
    return 0;
}
