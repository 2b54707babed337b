// Invisible wall: lets particles through while under pressure.
#include "elements/sensors/Element_INVIS.h"

#include "elements/ParticleUpdate.h"

Element_INVIS::Element_INVIS()
{
    UniqueName = "DEFAULT_PT_INVIS";
    Name = "INVS";
    Colour = 0x00CCCC;
    MenuVisible = 0;
    MenuSection = 3;
    Available = 1;
    Description = "Invisible to particles while under pressure.";
    Properties = ElemSolid | ElemNeutronPasses;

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
    Hardness = 15;

    Temperature = 295.15f;
    HeatConduct = 164;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_INVIS::Behaviour;
    AppearanceFn = &Element_INVIS::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookPlain | LookBlend;
}

namespace {

// Beyond this pressure, either way, particles pass through; the movement rules read the pressure themselves.
constexpr float OpensBeyond = 4.0f;

} // namespace

// Records for drawing whether the wall is open.
int Element_INVIS::Behaviour(const ParticleUpdate& self)
{
    const float pressure = self.Pressure();
    self.Particle().tmp = pressure > OpensBeyond || pressure < -OpensBeyond ? 1 : 0;
    return 0;
}

// Open, it is drawn as a faint purple-blue veil.
int Element_INVIS::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    if (particle.tmp != 0) {
        look.flags = LookBlend;
        look.alpha = 100;
        look.red = 15;
        look.green = 0;
        look.blue = 150;
    }
    return 0;
}
