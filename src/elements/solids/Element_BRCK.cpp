// Brick: a breakable building material.
#include "elements/solids/Element_BRCK.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_BRCK::Element_BRCK()
{
    UniqueName = "DEFAULT_PT_BRCK";
    Name = "BRCK";
    Colour = 0x808080;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Brick, breakable building material.";
    Properties = ElemSolid | ElemHotGlow;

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
    // Pressure above 8.8 turns brick to STNE; no code in Behaviour takes part in that change or in
    // the melting to LAVA.
    HighPressure = 8.8f;
    HighPressureTransition = ElementId::STNE;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 1223.0f;
    HighTemperatureTransition = ElementId::LAVA;

    BehaviourFn = &Element_BRCK::Behaviour;
    // The only thing Behaviour tries is the combination with ETRD, so a brick enclosed by bricks
    // has nothing to do. Work added there that matters among bricks would conflict with this
    // setting.
    IdleAmongOwnKind = true;
    AppearanceFn = &Element_BRCK::Appearance;
    AppearanceFromCopiedFields = true;
    // Names the flag that Appearance may set; keep the two in step.
    AppearanceFlagsChanged = LookFireAdd;
}

int Element_BRCK::Behaviour(const ParticleUpdate& self)
{
    return self.TryCombination(ETRD, FRME);
}

// A brick with tmp 1 (the shell of a powered pipe) glows blue.
int Element_BRCK::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    if (particle.tmp == 1) {
        look.flags |= LookFireAdd;
        // Blue is raised before the fire colour is copied, so the glow carries the tint too: from
        // the grey 128, 128, 128 both become 128, 128, 228.
        look.blue += 100;
        look.fireAlpha = 40;
        look.fireRed = look.red;
        look.fireGreen = look.green;
        look.fireBlue = look.blue;
    }
    return 0;
}
