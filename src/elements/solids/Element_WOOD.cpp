// Wood: a flammable solid.
#include "elements/solids/Element_WOOD.h"

#include "base/Maths.h"
#include "elements/ParticleUpdate.h"

#include <algorithm>

using namespace ElementId;

Element_WOOD::Element_WOOD()
{
    UniqueName = "DEFAULT_PT_WOOD";
    Name = "WOOD";
    Colour = 0xC0A040;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Wood, flammable.";
    Properties = ElemSolid | ElemNeutronPenetrable;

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

    Flammable = 20;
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
    HighTemperature = 873.0f;
    HighTemperatureTransition = ElementId::FIRE;

    BehaviourFn = &Element_WOOD::Behaviour;
    AppearanceFn = &Element_WOOD::Appearance;
    // Appearance uses nothing but temp and tmp of the record it is handed, and ignores the context
    // and position.
    AppearanceFromCopiedFields = true;
}

// tmp keeps the hottest the wood has been above 450 K, for its scorch marks. Very hot wood chars into coal in one
// particle of ten; gunpowder makes it ignition cord.
int Element_WOOD::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& wood = self.Particle();
    // Here tmp can only rise: wood heated to 600 K and cooled to 300 K keeps 600. The type check
    // comes later, so the peak is recorded first.
    if (wood.temp > 450 && wood.temp > wood.tmp)
        wood.tmp = SaturateToInt(wood.temp);
    // The slot number chooses the one in ten, not chance: slot 40 chars, while slot 41 stays wood
    // however long it is hot.
    if (wood.temp > 800 && self.i % 10 == 0)
        self.RecreateAs(COAL);
    // The type is read again because the line above may have made this coal, which must not go on
    // to become ignition cord.
    if (self.Type() != WOOD)
        return 0;
    for (const Neighbour n : self.Neighbours()) {
        // The first gunpowder found is used up and the loop ends there, so one wood particle
        // consumes one gunpowder.
        if (n.type == GUNP) {
            self.RecreateAs(IGNT);
            n.Remove();
            return 1;
        }
    }
    return 0;
}

// Scorched brown by the hottest it has been, frosted blue when very cold.
int Element_WOOD::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    // The larger of present and remembered heat decides. Wood at 200 K with tmp 700 still looks
    // scorched, and shows no frost.
    const float c = std::max(particle.temp, static_cast<float>(particle.tmp));
    if (c > 400) {
        const float scorch = c - 400;
        // At c = 700, scorch is 300 and takes 100 from red, 75 from green and 15 from blue. The
        // caps match the base colour 0xC0A040 (192, 160, 64), leaving 20 in each channel.
        look.red -= SaturateToInt(LimitFloat(scorch / 3, 0, 172));
        look.green -= SaturateToInt(LimitFloat(scorch * 0.25f, 0, 140));
        look.blue -= SaturateToInt(LimitFloat(scorch * 0.05f, 0, 44));
    }
    if (c < 273) {
        const float frost = 273 - c;
        // At 153 K, frost is 120: red loses 24, green gains 30 and blue gains 80.
        look.red -= SaturateToInt(LimitFloat(frost * 0.2f, 0, 40));
        look.green += SaturateToInt(LimitFloat(frost * 0.25f, 0, 40));
        look.blue += SaturateToInt(LimitFloat(frost * 2 / 3, 0, 150));
    }
    return 0;
}
