// Snow: light flakes that melt into water.
#include "elements/powders/Element_SNOW.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_SNOW::Element_SNOW()
{
    UniqueName = "DEFAULT_PT_SNOW";
    Name = "SNOW";
    Colour = 0xC0E0FF;
    MenuVisible = 0;
    MenuSection = 8;
    Available = 1;
    Description = "Light particles. Created when ICE breaks under pressure.";
    Properties = ElemGranular | ElemNeutronPasses | ElemLifeDecay;

    Advection = 0.7f;
    AirDrag = 0.01f;
    AirLoss = 0.96f;
    Loss = 0.9f;
    Collision = -0.1f;
    Gravity = 0.05f;
    Diffusion = 0.01f;
    HotAir = -0.00005f;
    Falldown = 1;
    Weight = 50;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 265.15f;
    HeatConduct = 46;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 252.05f;
    HighTemperatureTransition = ElementId::HandledInCode;

    BehaviourFn = &Element_SNOW::Behaviour;
}

// ctype is what the snow melts into; snow from freeze water goes on cooling. Salt melts it into salt water.
int Element_SNOW::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& snow = self.Particle();
    if (snow.ctype == FRZW)
        snow.temp = LimitTemperature(snow.temp - 1);
#pragma GCC unroll 8 // unrolled, the scan's offsets become constants
    for (const Neighbour n : self.Neighbours()) {
        if ((n.type == SALT || n.type == SLTW) && OneIn(333)) {
            self.ConvertTo(SLTW);
            n.ConvertTo(SLTW);
        }
    }
    return 0;
}
