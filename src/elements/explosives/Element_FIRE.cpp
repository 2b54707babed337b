// Fire: ignites what burns and heats the air.
#include "elements/explosives/Element_FIRE.h"

#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

using namespace ElementId;

Element_FIRE::Element_FIRE()
{
    UniqueName = "DEFAULT_PT_FIRE";
    Name = "FIRE";
    Colour = 0xFF1000;
    MenuVisible = 1;
    MenuSection = 5;
    Available = 1;
    Description = "Ignites flammable materials. Heats air.";
    Properties = ElemGas | ElemLifeDecay | ElemLifeKill;

    Advection = 0.9f;
    AirDrag = 0.04f;
    AirLoss = 0.97f;
    Loss = 0.2f;
    Collision = 0.0f;
    Gravity = -0.1f;
    Diffusion = 0.0f;
    HotAir = 0.001f;
    Falldown = 1;
    Weight = 2;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;

    Temperature = 695.15f;
    HeatConduct = 88;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 2773.0f;
    HighTemperatureTransition = ElementId::PLSM;

    BehaviourFn = &Element_FIRE::Behaviour;
    AppearanceFn = &Element_FIRE::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookPlain | LookFireAdd;
}

namespace {

// The last frame of a flame: a hydrogen flame leaves water, a cooled one smoke, plasma of noble gas its gas.
void EndOfFlame(const ParticleUpdate& self, int t)
{
    ParticleRecord& p = self.Particle();
    if (p.life > 1)
        return;
    const bool hydrogenFlame = (p.tmp & 3) == 3;
    if (t == FIRE) {
        if (hydrogenFlame) {
            if (self.ConvertTo(DSTW)) {
                p.life = 0;
                p.ctype = FIRE;
            }
        } else if (p.temp < 625) {
            if (self.ConvertTo(SMKE))
                p.life = RandomBelow(20) + 250;
        }
    } else if (t == PLSM) {
        if (p.ctype == NBLE) {
            if (self.ConvertTo(NBLE))
                p.life = 0;
        } else if (hydrogenFlame) {
            if (self.ConvertTo(DSTW)) {
                p.life = 0;
                p.ctype = FIRE;
            }
        }
    }
}

// Thermite burns into molten metal; now and then it flashes into molten broken metal with a burst of pressure.
void IgniteThermite(const Neighbour& n)
{
    ParticleRecord& q = n.Particle();
    if (OneIn(500)) {
        if (n.ConvertTo(LAVA)) {
            q.temp = 3500;
            q.ctype = BMTL;
        }
        n.Pressure() += 50;
    } else if (n.ConvertTo(LAVA)) {
        q.life = 400;
        q.ctype = THRM;
        q.temp = 3500;
        q.tmp = 20;
    }
}

// Coal that is still whole catches now and then; molten iron takes up carbon from it and becomes steel.
void HeatCoal(const ParticleUpdate& self, int t, const Neighbour& n)
{
    if (t == FIRE || t == PLSM) {
        if (n.Particle().life > 100 && OneIn(500))
            n.Particle().life = 99;
    } else if (t == LAVA && self.Particle().ctype == IRON && OneIn(500)) {
        self.Particle().ctype = METL;
        n.Remove();
    }
}

// Molten quartz and molten clay fuse into ceramic once hot enough; pressure raises the heat that takes.
void FuseCeramic(const ParticleUpdate& self, const Neighbour& n)
{
    ParticleRecord& p = self.Particle();
    if (p.ctype != QRTZ || n.type != LAVA || n.Particle().ctype != CLST)
        return;
    const float pressure = self.Pressure();
    const float needed = self.sim.ElementOf(CRMC).HighTemperature + 50 + (pressure > 0 ? 10 * pressure : 0.0f);
    if (p.temp >= needed) {
        p.ctype = CRMC;
        n.Particle().ctype = CRMC;
    }
}

bool SparesFromBurning(int t, const Neighbour& n)
{
    if (t == SPRK && (n.type == RBDM || n.type == LRBD || n.type == INSL))
        return true;
    if (t == PHOT && n.type == INSL)
        return true;
    return n.type == SPNG && n.Particle().life != 0;
}

// What burns catches fire, more readily under pressure; without air around the flame only explosives do.
void Ignite(const ParticleUpdate& self, int t, const Neighbour& n)
{
    const Element& burning = self.sim.ElementOf(n.type);
    const int flammable = burning.Flammable;
    if (flammable == 0 || (self.emptyNeighbours == 0 && burning.Explosive == 0))
        return;
    if (RandomBelow(1000) >= flammable + SaturateToInt(10 * n.Pressure()))
        return;
    if (SparesFromBurning(t, n))
        return;
    const bool explosive = burning.Explosive != 0;
    if (n.ConvertTo(FIRE)) {
        ParticleRecord& q = n.Particle();
        q.temp = LimitTemperature(flammable / 2 + self.sim.ElementOf(FIRE).Temperature);
        q.ctype = 0;
        q.tmp = 0;
        q.life = RandomBelow(80) + 180;
    }
    if (explosive)
        self.Pressure() += 0.25f;
}

bool IsMetal(int type)
{
    switch (type) {
    case METL:
    case SALT:
    case BMTL:
    case BRMT:
    case PSCN:
    case NSCN:
    case NTCT:
    case PTCT:
    case ETRD:
    case INWR:
    case IRON:
        return true;
    default:
        return false;
    }
}

// Lava that has lost its heat sets to stone.
void SetToStone(const ParticleUpdate& self, bool clearCtype)
{
    ParticleRecord& p = self.Particle();
    if (p.type == 0)
        return;
    p.life = 0;
    if (clearCtype)
        p.ctype = 0;
    self.ConvertTo(STNE);
}

// The scan of the square around does nothing where every pixel in it is empty or of the burning particle's own
// element, when that element is neither thermite nor coal, does not burn (so Ignite leaves before its draw) and is
// no lava that could fuse into ceramic. True then, and the scan is passed over; only while the simulation takes its
// short forms, counted by element for the tests.
bool ScanFindsNothing(const ParticleUpdate& self, int t)
{
    const int own[] = {t};
    return t != THRM && t != COAL && t != BCOL && self.sim.ElementOf(t).Flammable == 0 &&
           !(t == LAVA && self.Particle().ctype == QRTZ) && PassesOverScanAmong(self, own);
}

// Thermite, coal, molten quartz and what burns in the square around. Kept out of line: most calls pass it over,
// and need none of the registers it saves.
[[gnu::noinline]] void BurnAround(const ParticleUpdate& self, int t)
{
    const bool burnsThermite = t == FIRE || t == PLSM || t == LAVA;
    ScanEntriesWithinTwo(self, [&](int rx, int ry, int entry) {
        if (entry == 0)
            return false;
        const Neighbour n{self.sim, self.x + rx, self.y + ry, rx, ry, entry, EntryType(entry), EntryIndex(entry)};
        if (n.type == THRM && burnsThermite) {
            IgniteThermite(n);
            return false;
        }
        if (n.type == COAL || n.type == BCOL)
            HeatCoal(self, t, n);
        if (t == LAVA)
            FuseCeramic(self, n);
        Ignite(self, t, n);
        return false;
    });
}

bool UsesLegacyBurn(const ParticleUpdate& self, int t)
{
    return t != SPRK && self.sim.legacyEnable;
}

// The whole rules, in their order. Asking whether the scan finds nothing a second time changes nothing where the
// first answer was no.
[[gnu::noinline]] int Burn(const ParticleUpdate& self, int t)
{
    EndOfFlame(self, t);
    if (!ScanFindsNothing(self, t))
        BurnAround(self, t);
    if (UsesLegacyBurn(self, t))
        Element_FIRE::LegacyBurn(self);
    return 0;
}

} // namespace

int Element_FIRE::Behaviour(const ParticleUpdate& self)
{
    const int t = self.Type();
    // Most calls find a flame short of its last frame (where its end does nothing), outside legacy mode and with
    // nothing to burn around it, and end here without the calls of the whole rules.
    if (self.Particle().life > 1 && !UsesLegacyBurn(self, t) && ScanFindsNothing(self, t))
        return 0;
    return Burn(self, t);
}

int Element_FIRE::LegacyBurn(const ParticleUpdate& self)
{
    const int t = self.Type();
    for (const Neighbour n : self.Around(2)) {
        if (n.IsEmpty())
            continue;
        const int wall = self.sim.WallAt(n.x, n.y);
        if (wall != WallId::Erase && wall != WallId::Streamline)
            continue;
        const int e = n.type;
        ParticleRecord& q = n.Particle();

        const int meltable = self.sim.ElementOf(e).Meltable;
        const int pressure = SaturateToInt(n.Pressure());
        const int strength = pressure > 1 ? pressure : 1;
        const bool fireSparesMetal = (t == FIRE || t == PLSM) && IsMetal(e);
        if (meltable != 0 && !fireSparesMetal && RandomBelow(1000) < strength * meltable) {
            if (t == LAVA && self.Particle().life < 1) {
                SetToStone(self, true);
                return 1;
            }
            q.ctype = e == BRMT ? BMTL : (e == SAND ? GLAS : e);
            if (n.ConvertTo(LAVA))
                q.life = RandomBelow(120) + 240;
        }

        if (e == SNOW || e == ICEI) {
            // Straight into the type field: the maps and tallies catch up at the next rebuild.
            if (q.type != 0)
                q.type = WATR;
            if (t == FIRE) {
                self.Remove();
                return 1;
            }
            if (t == LAVA)
                SetToStone(self, false);
        }

        if (e == DSTW || e == WATR || e == SLTW) {
            n.Remove();
            if (t == FIRE) {
                self.Remove();
                return 1;
            }
            if (t == LAVA)
                SetToStone(self, true);
        }
    }
    return 0;
}

int Element_FIRE::Appearance(const AppearanceContext& context, const ParticleRecord& particle, int, int,
                             ParticleLook& look)
{
    const int entry = particle.life < 0 ? 0 : (particle.life > 199 ? 199 : particle.life);
    look.flags = LookFireAdd;
    look.red = context.flameGradient[entry][0];
    look.green = context.flameGradient[entry][1];
    look.blue = context.flameGradient[entry][2];
    look.fireAlpha = 255;
    look.fireRed = look.red;
    look.fireGreen = look.green;
    look.fireBlue = look.blue;
    return 0;
}
