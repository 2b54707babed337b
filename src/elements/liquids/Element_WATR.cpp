// Water: flows, conducts electricity, freezes into ice, boils into steam and puts out fires.
#include "elements/liquids/Element_WATR.h"

#include "base/Assume.h"
#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

using namespace ElementId;

Element_WATR::Element_WATR()
{
    UniqueName = "DEFAULT_PT_WATR";
    Name = "WATR";
    Colour = 0x2030D0;
    MenuVisible = 1;
    MenuSection = 7;
    Available = 1;
    Description = "Water. Conducts electricity, freezes, and extinguishes fires.";
    Properties = ElemLiquid | ElemConductor | ElemNeutronPasses | ElemLifeDecay;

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

    BehaviourFn = &Element_WATR::Behaviour;
    IdleAmongOwnKind = true;
}

namespace {

// Fire that water and rubidium made together (ctype WATR) burns on in the water.
constexpr int WaterFire = WATR;

// The elements water reacts with: each has its case in ReactWithNeighbours, which looks at no other.
constexpr bool ReactsWithWater(int type)
{
    return type == SALT || type == RBDM || type == LRBD || type == FIRE || type == SLTW;
}

// Whether any of the eight pixels around holds an element water reacts with, and whether all of them hold the
// catalyst of water's recipe. Where neither holds the scans below would find nothing to do; nothing changes the map
// before they would read it, so one read of the square answers for them.
struct Surroundings
{
    bool reactive;
    bool allCatalyst;
};

Surroundings Survey(const ParticleUpdate& self)
{
    const int x = self.x;
    const int y = self.y;
    Surroundings found{false, true};
    for (int dy = -1; dy <= 1; dy++) {
        const int* row = self.sim.particleMap[y + dy];
        for (int dx = -1; dx <= 1; dx++) {
            if (dx == 0 && dy == 0)
                continue;
            const int type = EntryType(row[x + dx]);
            found.reactive |= ReactsWithWater(type);
            found.allCatalyst &= type == ETRD;
        }
    }
    return found;
}

// Salt dissolves slowly; rubidium burns in warm water; water puts out ordinary fire, now and then going up with it.
// Kept out of line so that water among water, nearly all of a body of it, returns without the registers and the
// stack this needs.
[[gnu::noinline]] int ReactWithNeighbours(const ParticleUpdate& self)
{
    const Surroundings surroundings = Survey(self);
    if (!surroundings.reactive)
        return surroundings.allCatalyst ? self.TryCombination(ETRD, DLAY) : 0;
    for (const Neighbour n : self.Neighbours()) {
        if (!ReactsWithWater(n.type))
            continue;
        switch (n.type) {
        case SALT:
            if (OneIn(50)) {
                self.ConvertTo(SLTW);
                if (OneIn(3))
                    n.ConvertTo(SLTW);
            }
            break;
        case RBDM:
        case LRBD:
            if ((self.sim.legacyEnable || self.Particle().temp > 285.15f) && OneIn(100) && self.ConvertTo(FIRE)) {
                self.Particle().life = 4;
                self.Particle().ctype = WaterFire;
            }
            break;
        case FIRE:
            if (n.Particle().ctype != WaterFire) {
                n.Remove();
                if (OneIn(30)) {
                    self.Remove();
                    return 1;
                }
            }
            break;
        case SLTW:
            if (OneIn(2000))
                self.ConvertTo(SLTW);
            break;
        default:
            KELVANE_ASSUME(false); // a reactive element without its reaction
            break;
        }
    }
    return self.TryCombination(ETRD, DLAY);
}

} // namespace

// Water among water does nothing; the update loop, whose neighbour count says so already, does not even call this
// then (it is IdleAmongOwnKind), so the test must stay first and its answer 0.
int Element_WATR::Behaviour(const ParticleUpdate& self)
{
    if (SurroundedBy(self, WATR))
        return 0;
    return ReactWithNeighbours(self);
}
