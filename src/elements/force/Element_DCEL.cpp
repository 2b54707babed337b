// Decelerator: slows down what passes it.
#include "elements/force/Element_DCEL.h"

#include "elements/ParticleUpdate.h"
#include "elements/force/Element_ACEL.h"

#include <algorithm>

Element_DCEL::Element_DCEL()
{
    UniqueName = "DEFAULT_PT_DCEL";
    Name = "DCEL";
    Colour = 0x99CC00;
    MenuVisible = 0;
    MenuSection = 4;
    Available = 1;
    Description = "Decelerator, slows down nearby elements.";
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

    BehaviourFn = &Element_DCEL::Behaviour;
    AppearanceFn = &Element_DCEL::Appearance;
    // Holds because Appearance depends on tmp alone and can only add the glow; both settings have
    // to follow any change there.
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookGlow;
}

namespace {

// Strength setting in life: 0 is the plain decelerator, 1 to 100 go from no change down to a standstill.
float Factor(int life)
{
    // The exact inverse of the plain accelerator's 1.1, so one run beside each leaves a speed
    // about as it was.
    if (life == 0)
        return 1.0f / 1.1f;
    // Beyond 100 the formula would turn negative and throw particles back instead of stopping
    // them.
    if (life > 100)
        return 0.0f;
    // A life of 25 keeps 0.75 of the speed and 100 keeps none; negative values count as 0 and
    // change nothing.
    return 1.0f - static_cast<float>(std::max(life, 0)) * 0.01f;
}

} // namespace

int Element_DCEL::Behaviour(const ParticleUpdate& self)
{
    // Shares the accelerator's routine, which also sets this particle's tmp for the glow.
    Element_ACEL::ScaleNeighbourMotion(self, Factor(self.Particle().life));
    // Comes last, so the neighbours are slowed in this run whatever the combination does, and its
    // result becomes the result of the run.
    return self.TryCombination(ElementId::ETRD, ElementId::ACEL);
}

// Glows in the frames in which it acted on something.
int Element_DCEL::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    if (particle.tmp != 0)
        look.flags |= LookGlow;
    return 0;
}
