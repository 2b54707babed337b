// Ice: cools the air, melts back into its liquid and crushes into snow under pressure.
#include "elements/solids/Element_ICEI.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_ICEI::Element_ICEI()
{
    UniqueName = "DEFAULT_PT_ICEI";
    Name = "ICE";
    Colour = 0xA0C0FF;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Crushes under pressure. Cools down air.";
    Properties = ElemSolid | ElemNeutronPasses | ElemLifeDecay;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = -0.0003f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 245.15f;
    HeatConduct = 46;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 0.8f;
    HighPressureTransition = ElementId::SNOW;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 252.05f;
    HighTemperatureTransition = ElementId::HandledInCode;

    BehaviourFn = &Element_ICEI::Behaviour;
}

// Salt melts ice that is not too cold, and ice freezes freeze powder into more of the ice that keeps cooling.
int Element_ICEI::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& ice = self.Particle();
    if (ice.ctype == FRZW)
        ice.temp = LimitTemperature(ice.temp - 1);
    for (const Neighbour n : self.Neighbours()) {
        if (n.type == SALT || n.type == SLTW) {
            if (ice.temp > self.sim.elementTable[SLTW].LowTemperature && OneIn(200)) {
                self.ConvertTo(SLTW);
                n.ConvertTo(SLTW);
                return 0;
            }
        } else if (n.type == FRZZ && OneIn(200)) {
            if (n.ConvertTo(ICEI))
                n.Particle().ctype = FRZW;
        }
    }
    return 0;
}
