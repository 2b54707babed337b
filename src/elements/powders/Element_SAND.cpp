// Sand: a heavy powder that melts into glass.
#include "elements/powders/Element_SAND.h"

#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

using namespace ElementId;

Element_SAND::Element_SAND()
{
    UniqueName = "DEFAULT_PT_SAND";
    Name = "SAND";
    Colour = 0xFFD090;
    MenuVisible = 0;
    MenuSection = 8;
    Available = 1;
    Description = "Sand, Heavy particles. Melts into glass.";
    Properties = ElemGranular;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 90;

    Flammable = 0;
    Explosive = 0;
    Meltable = 5;
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 150;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 1973.0f;
    HighTemperatureTransition = ElementId::LAVA;

    BehaviourFn = &Element_SAND::Behaviour;
    IdleAmongOwnKind = true;
}

namespace {

// Sand touching both water and dust becomes goo and takes one of each with it. Kept out of line so that sand among
// sand returns without the registers and the stack this needs.
[[gnu::noinline]] int ReactWithNeighbours(const ParticleUpdate& self)
{
    int dust = -1, water = -1;
    for (const Neighbour n : self.Neighbours()) {
        if (n.type == DUST)
            dust = n.index;
        else if (n.type == WATR)
            water = n.index;
    }
    if (dust >= 0 && water >= 0) {
        self.RecreateAs(GOO);
        self.sim.RemoveParticle(dust);
        self.sim.RemoveParticle(water);
        return 1;
    }
    return self.TryCombination(EXOT, EQVE);
}

} // namespace

// The update loop, whose neighbour count already says when all eight neighbours are sand, does not call this then
// (it is IdleAmongOwnKind), so the test must stay first and its answer 0.
int Element_SAND::Behaviour(const ParticleUpdate& self)
{
    // Sand among sand meets neither the dust and water of goo nor the catalyst of its recipe.
    if (SurroundedBy(self, SAND))
        return 0;
    return ReactWithNeighbours(self);
}
