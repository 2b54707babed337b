// Steam: the gas that hot water boils into.
#include "elements/gases/Element_WTRV.h"

#include "elements/ParticleUpdate.h"

#include <cmath>

using namespace ElementId;

Element_WTRV::Element_WTRV()
{
    UniqueName = "DEFAULT_PT_WTRV";
    Name = "WTRV";
    Colour = 0xA0A0FF;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Steam. Produced from hot water.";
    Properties = ElemGas;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = -0.1f;
    Diffusion = 0.75f;
    HotAir = 0.0003f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 4;

    Temperature = 395.15f;
    HeatConduct = 48;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 371.0f;
    LowTemperatureTransition = ElementId::HandledInCode;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_WTRV::Behaviour;
}

// Steam burns rubidium, turns to acid over salty lava, and makes lightning where it churns; steam from burning cools
// faster while very hot.
int Element_WTRV::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& steam = self.Particle();
    for (const Neighbour n : self.Neighbours()) {
        if ((n.type == RBDM || n.type == LRBD) && !self.sim.legacyEnable && steam.temp > 285.15f && OneIn(100) &&
            self.ConvertTo(FIRE)) {
            steam.life = 4;
            steam.ctype = WATR;
        }
        if (n.type == LAVA) {
            if (n.Particle().ctype == SALT && OneIn(5)) {
                self.RecreateAs(ACID);
                return 1;
            }
        } else if (n.type == WTRV) {
            const ParticleRecord& other = n.Particle();
            const float turbulence = std::fabs(steam.vy - other.vy) + std::fabs(steam.vx - other.vx);
            if (turbulence >= 20 && OneIn(50)) {
                self.RecreateAs(LIGH);
                return 1;
            }
        }
    }
    if (steam.temp > 1273 && steam.ctype == FIRE)
        steam.temp *= 0.999f;
    return 0;
}
