// Thunder: a very hot bolt that damages most materials and sparks metals.
#include "elements/explosives/Element_THDR.h"

#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

Element_THDR::Element_THDR()
{
    UniqueName = "DEFAULT_PT_THDR";
    Name = "THDR";
    Colour = 0xFFFFA0;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Lightning! Very hot, inflicts damage upon most materials, and transfers current to metals.";
    Properties = ElemGranular;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
    Loss = 0.3f;
    Collision = -0.99f;
    Gravity = 0.6f;
    Diffusion = 0.62f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 9273.15f;
    HeatConduct = 1;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_THDR::Behaviour;
    AppearanceFn = &Element_THDR::Appearance;
}

namespace {

using namespace ElementId;

constexpr float StrikePressure = 100.0f;

// What a bolt passes by unharmed.
bool SparesBolt(int type)
{
    return type == THDR || type == CLNE || type == DMND || type == SPRK || type == FIRE;
}

// The bolt strikes what lies within two pixels: it sparks idle conductors and blasts what it does not spare, and is
// spent when it hit anything. Apart from the behaviour, so that a bolt among bolts alone returns without the
// registers this scan keeps.
[[gnu::noinline]] int Strike(const ParticleUpdate& self)
{
    ParticleRecord& bolt = self.Particle();
    bool hit = false;
    for (const Neighbour n : self.Around(2)) {
        if (n.IsEmpty())
            continue;
        ParticleRecord& other = n.Particle();
        if (n.Has(ElemConductor) && other.life == 0 && n.type != SLTW && n.type != WATR && other.ctype != SPRK) {
            n.Spark();
            hit = true;
        } else if (!SparesBolt(n.type)) {
            self.Pressure() += StrikePressure;
            if (!self.sim.legacyEnable) {
                hit = true;
            } else if (OneIn(200)) {
                bolt.life = RandomBelow(50) + 120;
                if (!self.ConvertTo(FIRE))
                    return 1;
            } else {
                hit = true;
            }
        }
    }
    if (!hit)
        return 0;
    self.Remove();
    return 1;
}

} // namespace

int Element_THDR::Behaviour(const ParticleUpdate& self)
{
    // A bolt is no conductor and spares its own kind: among nothing but bolts the scan acts on nothing. Bolts fall
    // through one another, so their squares nearly always hold gaps.
    if (PassesOverScanAmong<SquaresMostly::WithGaps>(self, {THDR}))
        return 0;
    return Strike(self);
}

int Element_THDR::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    look.fireAlpha = 160;
    look.fireRed = 144;
    look.fireGreen = 192;
    look.fireBlue = 255;
    look.flags |= LookFireAdd;
    return 1;
}
