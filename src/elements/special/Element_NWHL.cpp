// White hole: pushes particles away through gravity.
#include "elements/special/Element_NWHL.h"

#include "elements/ParticleUpdate.h"

// Fills in the element's table entry and hooks up an update that lowers the shared massMap in the
// particle's cell before trying one combination. The map is summed from all contributors in a
// cell, so the order in which they run does not matter beyond rounding.
Element_NWHL::Element_NWHL()
{
    UniqueName = "DEFAULT_PT_NWHL";
    Name = "WHOL";
    Colour = 0xFFFFFF;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "White hole, pushes away other particles with gravity. (Requires Newtonian gravity)";
    Properties = ElemSolid;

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
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 186;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_NWHL::Behaviour;
}

namespace {

constexpr float NegativeMass = 0.1f;

} // namespace

// Takes from the gravity mass of its cell each frame, so that it pushes away.
int Element_NWHL::Behaviour(const ParticleUpdate& self)
{
    // Two white holes in one cell take away 0.2 together, while one beside a black hole of plain
    // mass cancels out to about zero.
    self.sim.massMap[self.y / CELL][self.x / CELL] -= NegativeMass;
    return self.TryCombination(ElementId::ETRD, ElementId::WHOL);
}
