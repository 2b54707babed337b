// A clone block that keeps producing the first element that touches it.
#include "elements/special/Element_CLNE.h"

#include "elements/special/CloneSteps.h"

Element_CLNE::Element_CLNE()
{
    UniqueName = "DEFAULT_PT_CLNE";
    Name = "CLNE";
    Colour = 0xFFD010;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "Clone. Duplicates any particles it touches.";
    Properties = ElemSolid | ElemTakesCtype | ElemNotCarried;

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
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_CLNE::Behaviour;
}

// Each update either learns or clones, never both, and then tries the recipe that makes the
// powered clone, whatever the first step did.
int Element_CLNE::Behaviour(const ParticleUpdate& self)
{
    const ParticleRecord& p = self.Particle();
    // While ctype stays usable, LearnElement is not called, so later neighbours cannot replace
    // what was learned. If CanClone rejects it, for instance a LIFE with a rule out of range, the
    // clone learns again from what touches it.
    if (!CanClone(self.sim, p.ctype, p.tmp))
        LearnElement(self, false);
    else if (p.ctype == ElementId::LIFE)
        CloneLife(self, p.tmp);
    else
        CloneOnce(self, p.ctype, p.tmp);
    // Runs even when CloneOnce made nothing, as when the random pixel was taken, and its result
    // becomes the behaviour's own.
    return self.TryCombination(ElementId::ETRD, ElementId::PCLN);
}
