// A destructive bomb that breaks through almost anything.
#include "elements/explosives/Element_DEST.h"

#include "elements/ParticleUpdate.h"

#include <algorithm>

using namespace ElementId;

// Strikes by chance: each update Behaviour picks one pixel near the bomb, and a hit heats the
// bomb, raises the pressure and may cost it life. Life serves as its strength, and Appearance
// reads the same field to choose between a big flare and a sparkle. A strike on empty space or on
// something indestructible changes nothing.
Element_DEST::Element_DEST()
{
    UniqueName = "DEFAULT_PT_DEST";
    Name = "DEST";
    Colour = 0xFF3311;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "More destructive Bomb, can break through virtually anything.";
    Properties = ElemGranular | ElemLifeDecay | ElemLifeDecayKill;

    Advection = -0.05f;
    AirDrag = 0.0f;
    AirLoss = 0.95f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.4f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 101;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 150;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_DEST::Behaviour;
    AppearanceFn = &Element_DEST::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookSparkle | LookBigFlare;
}

namespace {

// DEST is in the list too, so bombs lying together don't break each other up.
bool Indestructible(int type)
{
    switch (type) {
    case CLNE:
    case DMND:
    case PCLN:
    case DEST:
    case BCLN:
    case PBCN:
        return true;
    default:
        return false;
    }
}

// The bomb's strength, in life, while it works.
constexpr int MinStrength = 1;
constexpr int MaxStrength = 37;

} // namespace

// Each update strikes one random pixel nearby, heats it white-hot and breaks it, spending strength on the way.
int Element_DEST::Behaviour(const ParticleUpdate& self)
{
    // Each offset runs from -2 to 2, so the target lies in the five by five square centred on the
    // bomb.
    const int dx = RandomBelow(5) - 2;
    const int dy = RandomBelow(5) - 2;
    const Neighbour n = self.At(dx, dy);
    if (n.IsEmpty() || Indestructible(n.type))
        return 0;

    ParticleRecord& p = self.Particle();
    // Life outside 1 to 37 means a fresh charge: it becomes 30 to 49 and the pressure jumps by 60.
    // A draw above 37, say 45, is still out of range, so a strike that finds it there charges
    // again.
    if (p.life < MinStrength || p.life > MaxStrength) {
        p.life = RandomBelow(20) + 30;
        self.Pressure() += 60;
    }

    if (n.type == PLUT || n.type == DEUT) {
        self.Pressure() += 20;
        if (RandomInt() % 2 == 1) {
            if (n.RecreateAs(NEUT) >= 0)
                n.Particle().temp = MaxTemperature;
            self.Pressure() += 10;
            p.life -= 4;
        }
    } else if (n.type == INSL) {
        n.RecreateAs(PLSM);
    } else if (OneIn(3)) {
        n.Remove();
        const int cost = n.Has(ElemSolid) ? 12 : 4;
        // The floor of 1 keeps a spent bomb in its working range. From life 10 a solid costing 12
        // would leave -2, and the next strike would recharge it.
        p.life = std::max(MinStrength, p.life - cost);
    } else if (self.sim.ElementOf(n.type).HeatConduct != 0) {
        n.Particle().temp = MaxTemperature;
    }

    p.temp = MaxTemperature;
    self.Pressure() += 80;
    return self.TryCombination(PUMP, DMG);
}

int Element_DEST::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    look.flags |= particle.life != 0 ? LookBigFlare : LookSparkle;
    return 0;
}
