// Freeze powder: spreads through water and melts into ice that keeps cooling.
#include "elements/powders/Element_FRZZ.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

// Sets up a powder with three ways to change by itself: SNOW above a pressure of 1.8, ICEI below
// 50 K and FRZW above 273.15 K. It starts at 253.15 K, 20 K short of melting.
Element_FRZZ::Element_FRZZ()
{
    UniqueName = "DEFAULT_PT_FRZZ";
    Name = "FRZZ";
    Colour = 0xC0E0FF;
    MenuVisible = 0;
    MenuSection = 8;
    Available = 1;
    Description = "Freeze powder. When melted, forms ice that always cools. Spreads with regular water.";
    Properties = ElemGranular;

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

    Temperature = 253.15f;
    HeatConduct = 46;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 1.8f;
    HighPressureTransition = ElementId::SNOW;
    LowTemperature = 50.0f;
    LowTemperatureTransition = ElementId::ICEI;
    HighTemperature = 273.15f;
    HighTemperatureTransition = ElementId::FRZW;

    BehaviourFn = &Element_FRZZ::Behaviour;
    IdleAmongOwnKind = true;
}

// A grain of freeze powder spends itself turning one touching water particle into freeze water.
int Element_FRZZ::Behaviour(const ParticleUpdate& self)
{
    for (const Neighbour n : self.Neighbours()) {
        if (n.type == WATR && OneIn(20)) {
            // The life is set only if the water really became FRZW, but the grain is spent either
            // way.
            if (n.ConvertTo(FRZW))
                n.Particle().life = 100;
            // Returning straight after the removal keeps a grain to one water particle and stops
            // the scan from going on for a grain that is gone.
            self.Remove();
            return 1;
        }
    }
    return 0;
}
