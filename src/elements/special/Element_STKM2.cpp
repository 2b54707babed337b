// The second player's stick figure, steered with the keys a, d, w and s.
#include "elements/special/Element_STKM2.h"

#include "elements/ParticleUpdate.h"
#include "elements/special/Element_STKM.h"

Element_STKM2::Element_STKM2()
{
    UniqueName = "DEFAULT_PT_STKM2";
    Name = "STK2";
    Colour = 0x6464FF;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "Second stickman. Don't kill him! Control with wasd.";
    Properties = ElemNotCarried;

    Advection = 0.5f;
    AirDrag = 0.0f;
    AirLoss = 0.2f;
    Loss = 1.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 50;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    // 309.75 kelvin is 36.6 °C, human body heat.
    Temperature = 309.75f;
    // No heat is conducted by the element itself; the shared stickman step looks after body heat.
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    // Above 620 kelvin, about 347 °C, the figure turns into fire.
    HighTemperature = 620.0f;
    HighTemperatureTransition = ElementId::FIRE;

    BehaviourFn = &Element_STKM2::Behaviour;
    // The drawing is shared with the first player, since the renderer draws each figure from its
    // state.
    AppearanceFn = &Element_STKM::Appearance;
}

int Element_STKM2::Behaviour(const ParticleUpdate& self)
{
    // Passing stickman2 is what ties the shared physics to the second player's own controls, legs
    // and held element.
    Element_STKM::StepStickman(self.sim.stickman2, self);
    return 0;
}
