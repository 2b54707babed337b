// Carbonated water: slowly bubbles off carbon dioxide.
#include "elements/liquids/Element_CBNW.h"

#include "base/Assume.h"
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
void Fizz(const ParticleUpdate& self, float& pressure, float push)
{
    if (self.ConvertTo(CO2))
        self.Particle().ctype = 5;
    pressure += push;
}

// A countdown runs on through touching carbonated water: water without one takes its neighbour's, and gives its own
// to a neighbour without one, each a step apart by slot order (the step is 1 when the neighbour's slot comes later).
void ShareCountdown(ParticleRecord& water, ParticleRecord& other, int step)
{
    const int mine = water.tmp;
    const int theirs = other.tmp;
    if (mine == 0) {
        if (theirs != 0)
            water.tmp = theirs - step;
    } else if (theirs == 0) {
        other.tmp = mine + step;
    }
}

// What an occupied neighbour does to the water: grains start a countdown, solids but diamond and glass let gas go,
// rubidium sets it alight and fire is put out, now and then at the cost of the water. 1 when the water is gone.
int Meet(const ParticleUpdate& self, const Neighbour& n)
{
    ParticleRecord& water = self.Particle();
    bool nucleated = false;
    if (n.Has(ElemGranular) && water.tmp == 0 && OneIn(83)) {
        water.tmp = RandomBelow(25);
        nucleated = true;
    }
    if (!nucleated && n.Has(ElemSolid) && n.type != DMND && n.type != GLAS && water.tmp == 0 &&
        2 - self.Pressure() > RandomBelow(6667))
        Fizz(self, self.Pressure(), 0.2f);

    ParticleRecord& other = n.Particle();
    switch (n.type) {
    case CBNW:
        ShareCountdown(water, other, self.i < n.index ? 1 : 0);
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
    return 0;
}

// The scan of the eight pixels around, each found from the particle's own map entry by a constant stride, and the
// recipe. Out of line, so that the common path below keeps few registers.
[[gnu::noinline]] int Scan(const ParticleUpdate& self, const int* centre)
{
    ParticleRecord& water = self.Particle();
    // Carbonated water beside it is neither grain nor solid while its record says so, and then only passes the
    // countdown on.
    const bool plainOwnKind = !self.sim.HasProperty(CBNW, ElemGranular | ElemSolid);
#pragma GCC unroll 8 // unrolled, the scan's offsets become constants
    for (int k = 0; k < 8; ++k) {
        const int entry = centre[NeighbourDy[k] * SimWidth + NeighbourDx[k]];
        if (EntryType(entry) == CBNW && plainOwnKind) {
            const int index = EntryIndex(entry);
            ShareCountdown(water, self.sim.particles[index], self.i < index ? 1 : 0);
        } else if (entry != 0 && Meet(self, self.At(NeighbourDx[k], NeighbourDy[k]))) {
            return 1;
        }
    }
    return self.TryCombination(BIZRS, LOLZ);
}

// Among eight carbonated water alone, neither grain nor solid by its record, the scan only passes countdowns on, and
// the recipe's catalyst is not there. The neighbour count has said whether all eight hold the element the particle
// was counted as, and neither the heat stage nor a fizz since changed a neighbour's map entry, so the first of them
// tells which.
bool AmongPlainOwnKind(const ParticleUpdate& self, const int* centre)
{
    return self.otherNeighbours == 0 && EntryType(centre[-SimWidth - 1]) == CBNW &&
           !self.sim.HasProperty(CBNW, ElemGranular | ElemSolid);
}

// The countdowns passed on among its own kind, in the scan's order.
[[gnu::noinline]] void ShareCountdowns(const ParticleUpdate& self, const int* centre)
{
    ParticleRecord& water = self.Particle();
#pragma GCC unroll 8
    for (int k = 0; k < 8; ++k) {
        const int index = EntryIndex(centre[NeighbourDy[k] * SimWidth + NeighbourDx[k]]);
        ShareCountdown(water, self.sim.particles[index], self.i < index ? 1 : 0);
    }
}

} // namespace

// tmp counts down to a burst of gas, started by grains and passed along the water; tmp2 is the shade.
int Element_CBNW::Behaviour(const ParticleUpdate& self)
{
    Simulation& sim = self.sim;
    ParticleRecord& water = self.Particle();
    // The pixel is at least four from the field's edge, so its cell is a plain shift.
    float& pressure = sim.pressure[static_cast<unsigned>(self.y) / CELL][static_cast<unsigned>(self.x) / CELL];
    if (pressure <= 3 && (pressure <= -0.5f || OneIn(4000)))
        Fizz(self, pressure, 0.5f);

    if (water.tmp2 != 20)
        water.tmp2 += water.tmp2 > 20 ? -1 : 1;
    else if (OneIn(200))
        water.tmp2 = RandomBelow(40);

    if (water.tmp > 0) {
        if (water.tmp == 1 && (RandomInt() & 3) != 0)
            Fizz(self, pressure, 0.2f);
        --water.tmp;
    }

    const int* const centre = &sim.particleMap[self.y][self.x];
    if (!sim.deriveShortForms || !AmongPlainOwnKind(self, centre))
        return Scan(self, centre);
    // Where neither the water nor any neighbour has a countdown, nothing passes. Counted for the tests.
    ++sim.shortForms.ownKindScans[CBNW];
#if KELVANE_CHECK_ASSUMPTIONS
    for (const Neighbour n : self.Neighbours())
        KELVANE_ASSUME(n.type == CBNW);
#endif
    int countdowns = water.tmp;
#pragma GCC unroll 8
    for (int k = 0; k < 8; ++k) {
        // A map entry is not negative, so its index is a plain shift.
        const unsigned entry = static_cast<unsigned>(centre[NeighbourDy[k] * SimWidth + NeighbourDx[k]]);
        countdowns |= sim.particles[entry >> MapTypeBits].tmp;
    }
    if (countdowns != 0)
        ShareCountdowns(self, centre);
    return 0;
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
