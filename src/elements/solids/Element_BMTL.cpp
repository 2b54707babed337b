// Breakable metal: a conductive building material that melts and breaks under pressure.
#include "elements/solids/Element_BMTL.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_BMTL::Element_BMTL()
{
    UniqueName = "DEFAULT_PT_BMTL";
    Name = "BMTL";
    Colour = 0x505070;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Breakable metal. Common conductive building material, can melt and break under pressure.";
    Properties = ElemSolid | ElemConductor | ElemHotGlow | ElemLifeDecay;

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
    Meltable = 1;
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 1.0f;
    HighPressureTransition = ElementId::HandledInCode;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 1273.0f;
    HighTemperatureTransition = ElementId::LAVA;

    BehaviourFn = &Element_BMTL::Behaviour;
}

// Breakable metal with strength left (tmp) spreads into the iron and metal it touches, each generation weaker; at
// strength 1 it crumbles into broken metal by and by. Strength 0 is settled metal.
int Element_BMTL::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& metal = self.Particle();
    if (metal.tmp > 1) {
        metal.tmp--;
        for (const Neighbour n : self.Neighbours()) {
            if ((n.type == IRON || n.type == METL) && OneIn(100)) {
                if (!n.ConvertTo(BMTL))
                    continue;
                if (metal.tmp > 7) {
                    n.Particle().tmp = metal.tmp - RandomBelow(5);
                } else {
                    metal.tmp = 1;
                    n.Particle().tmp = 1;
                }
            }
        }
    } else if (metal.tmp == 1 && OneIn(1000)) {
        metal.tmp = 0;
        self.ConvertTo(BRMT);
    }
    return 0;
}
