// Black hole: draws particles in through gravity.
#include "elements/special/Element_NBHL.h"

#include "base/Maths.h"
#include "elements/ParticleUpdate.h"

// Fills in the element's table entry and hooks up the update that runs for one particle at a time.
// The update writes into massMap, which is shared by everything in the same cell, so several holes
// in a cell add up. It then tries two combinations in turn and reports the result of the last one
// tried.
Element_NBHL::Element_NBHL()
{
    UniqueName = "DEFAULT_PT_NBHL";
    Name = "BHOL";
    Colour = 0x202020;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "Black hole, sucks in particles using gravity. (Requires Newtonian gravity)";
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

    BehaviourFn = &Element_NBHL::Behaviour;
}

namespace {

constexpr float PlainMass = 0.1f;
constexpr float LargestMass = 51.2f;

} // namespace

// Adds to the gravity mass of its cell each frame; black holes that merged carry more in tmp.
int Element_NBHL::Behaviour(const ParticleUpdate& self)
{
    const int extra = self.Particle().tmp;
    // A tmp of 0 gives the plain mass. Otherwise a thousandth of tmp counts: 2000 gives 2.0, 50
    // gives 0.05 and is raised to 0.1, and 60000 is cut to 51.2.
    const float mass = extra != 0 ? LimitFloat(static_cast<float>(extra) * 0.001f, PlainMass, LargestMass) : PlainMass;
    self.sim.massMap[self.y / CELL][self.x / CELL] += mass;
    // Success here ends the update, so the second combination is not tried in the same frame.
    if (self.TryCombination(ElementId::DMND, ElementId::VOID))
        return 1;
    return self.TryCombination(ElementId::ETRD, ElementId::BHOL);
}
