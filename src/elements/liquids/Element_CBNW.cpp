// Carbonated water: slowly bubbles off carbon dioxide.
#include "elements/liquids/Element_CBNW.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_CBNW::Element_CBNW()
{
    UniqueName = "DEFAULT_PT_CBNW";
    Name = "BUBW";
    Colour = 0x2030D0;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Carbonated water. Slowly releases CO2.";
    Properties = ElemLiquid | ElemConductor | ElemNeutronPenetrable | ElemLifeDecay;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 30;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 293.15f;
    HeatConduct = 29;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 273.15f;
    LowTemperatureTransition = ElementId::ICEI;
    HighTemperature = 373.0f;
    HighTemperatureTransition = ElementId::WTRV;

    BehaviourFn = &Element_CBNW::Behaviour;
    AppearanceFn = &Element_CBNW::Appearance;
    AppearanceFromCopiedFields = true;
}

namespace {

// The water lets its gas go; the CO2 remembers that it carries water.
void Fizz(const ParticleUpdate& self, float push)
{
    if (self.ConvertTo(CO2))
        self.Particle().ctype = 5;
    self.Pressure() += push;
}

} // namespace

// tmp counts down to a burst of gas, started by grains and passed along the water; tmp2 is the shade.
int Element_CBNW::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& water = self.Particle();
    if (self.Pressure() <= 3 && (self.Pressure() <= -0.5f || OneIn(4000)))
        Fizz(self, 0.5f);

    if (water.tmp2 != 20)
        water.tmp2 += water.tmp2 > 20 ? -1 : 1;
    else if (OneIn(200))
        water.tmp2 = RandomBelow(40);

    if (water.tmp > 0) {
        if (water.tmp == 1 && (RandomInt() & 3) != 0)
            Fizz(self, 0.2f);
        --water.tmp;
    }

    for (const Neighbour n : self.Neighbours()) {
        if (n.IsEmpty())
            continue;
        bool nucleated = false;
        if (n.Has(ElemGranular) && water.tmp == 0 && OneIn(83)) {
            water.tmp = RandomBelow(25);
            nucleated = true;
        }
        if (!nucleated && n.Has(ElemSolid) && n.type != DMND && n.type != GLAS && water.tmp == 0 &&
            2 - self.Pressure() > RandomBelow(6667))
            Fizz(self, 0.2f);

        ParticleRecord& other = n.Particle();
        switch (n.type) {
        case CBNW:
            if (water.tmp == 0 && other.tmp != 0)
                water.tmp = other.tmp - (self.i < n.index ? 1 : 0);
            else if (water.tmp != 0 && other.tmp == 0)
                other.tmp = water.tmp + (self.i < n.index ? 1 : 0);
            break;
        case RBDM:
        case LRBD:
            if ((self.sim.legacyEnable || water.temp > 285.15f) && OneIn(166) && self.ConvertTo(FIRE)) {
                water.life = 4;
                water.ctype = WATR;
            }
            break;
        case FIRE:
            if (other.ctype != WATR)
                n.Remove();
            if (OneIn(50)) {
                self.Remove();
                return 1;
            }
            break;
        default:
            break;
        }
    }
    return self.TryCombination(BIZRS, LOLZ);
}

// The shade drifts around 20: below it the water darkens, above it it turns bluer.
int Element_CBNW::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    const double shade = particle.tmp2 - 20.0;
    look.red = SaturateToInt(look.red + shade);
    look.green = SaturateToInt(look.green + 2 * shade);
    look.blue = SaturateToInt(look.blue + 8 * shade);
    return 0;
}
