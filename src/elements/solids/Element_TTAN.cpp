// Titanium: a metal with a high melting point that blocks all air pressure.
#include "elements/solids/Element_TTAN.h"

#include "elements/ParticleUpdate.h"
#include "particles/AirField.h"

Element_TTAN::Element_TTAN()
{
    UniqueName = "DEFAULT_PT_TTAN";
    Name = "TTAN";
    Colour = 0x909090;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Titanium. Higher melting temperature than most other metals, blocks all air pressure.";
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
    Hardness = 50;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 1941.0f;
    HighTemperatureTransition = ElementId::LAVA;

    BehaviourFn = &Element_TTAN::Behaviour;
}

// Titanium inside a wall of titanium, or with tmp set, seals its cell against the air for the frame, as a blocking
// wall does. A particle with too many foreign neighbours lies exposed and seals nothing.
int Element_TTAN::Behaviour(const ParticleUpdate& self)
{
    if (self.otherNeighbours > 2 && self.Particle().tmp == 0) {
        int titaniumSides = 0;
        for (const auto& side : {self.At(-1, 0), self.At(0, -1), self.At(0, 1), self.At(1, 0)})
            if (side.type == ElementId::TTAN)
                titaniumSides++;
        const bool walledIn = self.otherNeighbours <= 6 && titaniumSides >= 2;
        if (!walledIn)
            return 0;
    }
    AirField& air = *self.sim.airField;
    const int cx = self.x / CELL;
    const int cy = self.y / CELL;
    air.airBlock[cy][cx] = 1;
    air.heatBlock[cy][cx] = AirField::HeatBlocked;
    return 0;
}
