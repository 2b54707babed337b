// Electrons: spark electronics and react with neutrons and water.
#include "elements/radioactive/Element_ELEC.h"

#include "base/Assume.h"
#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

using namespace ElementId;

Element_ELEC::Element_ELEC()
{
    UniqueName = "DEFAULT_PT_ELEC";
    Name = "ELEC";
    Colour = 0xDFEFFF;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Electrons. Sparks electronics, reacts with NEUT and WATR.";
    Properties = ElemEnergy | ElemLifeDecay | ElemLifeDecayKill;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
    Loss = 1.0f;
    Collision = -0.99f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = -1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 495.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_ELEC::Behaviour;
    AppearanceFn = &Element_ELEC::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookFireAdd;
}

namespace {

// Noble gas this hot is already ionised and takes no spark from an electron.
constexpr float IonisedNobleGas = 2273.15f;
constexpr float FastEnoughForGold = 20;

// Glass struck by an electron throws embers into the free pixels around it; the glass itself holds.
void ShatterGlass(const ParticleUpdate& self, const Neighbour& glass)
{
    const float temp = self.Particle().temp * 0.8f;
    for (int rx = -1; rx <= 1; ++rx) {
        for (int ry = -1; ry <= 1; ++ry) {
            const int px = glass.x + rx;
            const int py = glass.y + ry;
            if (!InsideField(px, py))
                continue;
            const int j = self.sim.PlaceParticle(-1, px, py, EMBR, -1);
            if (j >= 0) {
                ParticleRecord& ember = self.sim.particles[j];
                ember.tmp = 0;
                ember.life = 50;
                ember.temp = temp;
                ember.vx = RandomBelow(20) - 10;
                ember.vy = RandomBelow(20) - 10;
            }
        }
    }
}

// Conductors take a spark from the electron.
bool SparkConductor(const ParticleUpdate& self, const Neighbour& n)
{
    if (!n.Has(ElemConductor) || (n.type == NBLE && self.Particle().temp >= IonisedNobleGas))
        return false;
    self.sim.PlaceParticle(-1, n.x, n.y, SPRK, -1);
    return true;
}

// What the electron does to a particle it meets; true when the meeting ends the electron.
bool Meets(const ParticleUpdate& self, const Neighbour& n)
{
    const ParticleRecord& electron = self.Particle();
    ParticleRecord& q = n.Particle();
    switch (n.type) {
    case GLAS:
        ShatterGlass(self, n);
        return true;
    case WATR:
    case DSTW:
    case SLTW:
    case CBNW:
        n.RecreateAs(OneIn(3) ? O2 : H2);
        return true;
    case PROT:
        if (q.tmp2 & 1)
            return SparkConductor(self, n);
        [[fallthrough]];
    case NEUT:
        if (n.ConvertTo(H2)) {
            q.life = 0;
            q.ctype = 0;
        }
        return true;
    case LCRY:
        q.tmp2 = RandomBelow(5) + 5;
        return false;
    case DEUT:
        if (q.life < 6000)
            q.life++;
        q.temp = 0;
        return true;
    case EXOT:
        q.tmp2 += 5;
        q.life = 1000;
        return false;
    case GOLD:
        if (electron.vx * electron.vx + electron.vy * electron.vy >= FastEnoughForGold)
            n.RecreateAs(AMTR);
        return false;
    default:
        return SparkConductor(self, n);
    }
}

// An electron with no particle and nothing but electrons in the photon map around it has nothing to react to: its
// own element is no conductor and none it has a rule for. Only while the simulation takes its short forms; counted
// by element for the tests.
bool AmongOwnKindOnly(const ParticleUpdate& self)
{
    const int type = self.Type();
    const int own[] = {type};
    if (!self.sim.deriveShortForms || self.sim.HasProperty(type, ElemConductor) || !NothingWithinTwo(self) ||
        !TypesWithinTwo(self, ScanMap::Photons).OnlyEmptyOr(own))
        return false;
#if KELVANE_CHECK_ASSUMPTIONS
    constexpr int ruled[] = {GLAS, WATR, DSTW, SLTW, CBNW, PROT, NEUT, LCRY, DEUT, EXOT, GOLD};
    for (int rx = -2; rx <= 2; ++rx)
        for (int ry = -2; ry <= 2; ++ry) {
            const Neighbour n = self.OccupantAt(rx, ry);
            if (n.IsEmpty())
                continue;
            KELVANE_ASSUME(n.type == type || n.type == 0);
            KELVANE_ASSUME(!n.Has(ElemConductor));
            for (const int ruledType : ruled)
                KELVANE_ASSUME(n.type != ruledType);
        }
#endif
    ++self.sim.shortForms.quietScans[type];
    return true;
}

// The square of radius two, the electron's own pixel included, in column order; each pixel's particle-map entry
// or, where that is empty, its photon-map entry, read when the scan reaches it. Kept out of line so that an
// electron among electrons returns without the registers and the stack this needs.
[[gnu::noinline]] int ReactAround(const ParticleUpdate& self)
{
    const int* particles = &self.sim.particleMap[self.y - 2][self.x - 2];
    const int* photons = &self.sim.photonMap[self.y - 2][self.x - 2];
    for (int rx = -2; rx <= 2; ++rx, ++particles, ++photons) {
        for (int ry = -2; ry <= 2; ++ry) {
            const int offset = (ry + 2) * SimWidth;
            const int entry = particles[offset] != 0 ? particles[offset] : photons[offset];
            if (entry == 0)
                continue;
            const Neighbour n{self.sim, self.x + rx, self.y + ry, rx, ry, entry, EntryType(entry), EntryIndex(entry)};
            if (Meets(self, n)) {
                self.Remove();
                return 1;
            }
        }
    }
    return 0;
}

} // namespace

int Element_ELEC::Behaviour(const ParticleUpdate& self)
{
    if (AmongOwnKindOnly(self))
        return 0;
    return ReactAround(self);
}

int Element_ELEC::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    look.fireAlpha = 70;
    look.fireRed = look.red;
    look.fireGreen = look.green;
    look.fireBlue = look.blue;
    look.flags |= LookFireAdd;
    return 0;
}
