// Molten material: ignites what burns and solidifies into what it melted from when it cools.
#include "elements/liquids/Element_LAVA.h"

#include "base/Assume.h"
#include "elements/ParticleUpdate.h"
#include "elements/explosives/Element_FIRE.h"

#include <algorithm>

using namespace ElementId;

Element_LAVA::Element_LAVA()
{
    UniqueName = "DEFAULT_PT_LAVA";
    Name = "LAVA";
    Colour = 0xE05010;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Molten lava. Ignites flammable materials. Generated when metals and other materials melt, "
                  "solidifies when cold.";
    Properties = ElemLiquid | ElemLifeDecay;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.15f;
    Diffusion = 0.0f;
    HotAir = 0.0003f;
    Falldown = 2;
    Weight = 45;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 2;

    Temperature = 1795.15f;
    HeatConduct = 60;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 9999.0f;
    LowTemperatureTransition = ElementId::HandledInCode;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_LAVA::Behaviour;
    AppearanceFn = &Element_LAVA::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookFireAdd | LookBlur;
}

namespace {

bool IsLavaOf(const Neighbour& n, int molten)
{
    return n.type == LAVA && n.Particle().ctype == molten;
}

// What lava of a molten element makes with a neighbour: the alloy, or 0 for none. Which of the lava particles
// becomes what is settled by slot number where two may pair up.
using AlloyRule = int (*)(const ParticleUpdate& self, const Neighbour& n);

// The rule of the molten element, or none for an element that forms no alloy with anything.
AlloyRule AlloyRuleOf(int molten)
{
    switch (molten) {
    case METL:
        return [](const ParticleUpdate&, const Neighbour& n) { return n.type == MWAX ? INWR : 0; };
    case NSCN:
        return [](const ParticleUpdate&, const Neighbour& n) { return IsLavaOf(n, PSCN) ? SWCH : 0; };
    case GLAS:
        return [](const ParticleUpdate& self, const Neighbour& n) {
            if (self.Particle().temp >= 3000 && n.type == SAND)
                return QRTZ;
            return n.type == BREC ? FILT : 0;
        };
    case IRON:
        return [](const ParticleUpdate& self, const Neighbour& n) {
            if (self.Particle().temp >= 5273.15f && IsLavaOf(n, METL))
                return TTAN;
            if (IsLavaOf(n, NSCN))
                return NTCT;
            if (IsLavaOf(n, PSCN))
                return PTCT;
            return self.i % 10 == 0 && IsLavaOf(n, IRON) ? TUNG : 0;
        };
    case INST:
        return [](const ParticleUpdate& self, const Neighbour& n) {
            if (self.Particle().temp >= 5273.15f && n.type == SAND)
                return (RandomInt() & 1) == 0 ? NSCN : PSCN;
            return 0;
        };
    case CLST:
        return [](const ParticleUpdate& self, const Neighbour& n) {
            return self.Particle().temp >= 1673.15f && n.type == SAND ? CNCT : 0;
        };
    default:
        return nullptr;
    }
}

int Alloy(const ParticleUpdate& self, const Neighbour& n, int molten)
{
    const AlloyRule rule = AlloyRuleOf(molten);
    return rule != nullptr ? rule(self, n) : 0;
}

// Alloy of a molten element that forms none draws nothing and answers 0 for every neighbour.
[[maybe_unused]] bool NoAlloyAround(const ParticleUpdate& self, int molten)
{
    for (const Neighbour n : self.Neighbours())
        if (!n.IsEmpty() && Alloy(self, n, molten) != 0)
            return false;
    return true;
}

} // namespace

// ctype is the element the lava melted from, and what it sets into.
int Element_LAVA::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& lava = self.Particle();
    if (lava.ctype == STNE && lava.temp >= 1773.15f && self.i % 10 == 0)
        lava.ctype = IRON;

    // Only an alloy changes ctype in the walk, so lava of a molten element that forms none has nothing to look for.
    if (AlloyRuleOf(lava.ctype) != nullptr) {
        for (const Neighbour n : self.Neighbours()) {
            if (n.IsEmpty())
                continue;
            if (const int alloy = Alloy(self, n, lava.ctype)) {
                lava.ctype = alloy;
                n.Remove();
            }
        }
    } else {
        KELVANE_ASSUME(NoAlloyAround(self, lava.ctype));
    }

    Element_FIRE::Behaviour(self);
    return 0;
}

// Fresh lava glows yellow-white and fades to a dark orange as its life runs down.
int Element_LAVA::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    const long long life = particle.life;
    look.red = SaturateToInt(static_cast<double>(std::min(2 * life + 224, 255LL)));
    look.green = SaturateToInt(static_cast<double>(std::min(life + 80, 192LL)));
    look.blue = SaturateToInt(static_cast<double>(std::min(life / 2 + 16, 128LL)));
    look.fireAlpha = 40;
    look.fireRed = look.red;
    look.fireGreen = look.green;
    look.fireBlue = look.blue;
    look.flags |= LookFireAdd | LookBlur;
    return 0;
}
