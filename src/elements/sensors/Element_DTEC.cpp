// Detector: sparks when its chosen element comes near.
#include "elements/sensors/Element_DTEC.h"

#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

using namespace ElementId;

Element_DTEC::Element_DTEC()
{
    UniqueName = "DEFAULT_PT_DTEC";
    Name = "DTEC";
    Colour = 0xFD9D18;
    MenuVisible = 0;
    MenuSection = 3;
    Available = 1;
    Description = "Detector, creates a spark when something with its ctype is nearby.";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.96f;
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
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_DTEC::Behaviour;
}

namespace {

constexpr int LongestRange = 25;
// A new detector's range.
constexpr int DefaultRange = 2;
// A ray point whose tmp is this erases and carries no wavelength.
constexpr int ErasingRay = 2;

bool Sparkable(const Neighbour& n)
{
    if (!n.Has(ElemConductor) || n.Particle().life != 0)
        return false;
    return n.type != SLTW && n.type != WATR && n.type != PTCT && n.type != NTCT && n.type != INWR;
}

// What the detector saw in the last frame sparks the idle conductors around it in this one.
void SparkAround(const ParticleUpdate& self)
{
    for (const Neighbour n : self.Around(2))
        if (!n.IsEmpty() && !self.InsulatedFrom(n) && Sparkable(n))
            n.Spark();
}

// Sets the wavelengths of each line of filter that starts beside the detector.
void PassWavelengths(const ParticleUpdate& self, int wavelengths)
{
    Simulation& sim = self.sim;
    for (int rx = -1; rx <= 1; ++rx)
        for (int ry = -1; ry <= 1; ++ry) {
            if (rx == 0 && ry == 0)
                continue;
            for (int px = self.x + rx, py = self.y + ry; InsideField(px, py); px += rx, py += ry) {
                const int entry = sim.particleMap[py][px];
                if (!entry || EntryType(entry) != FILT)
                    break;
                sim.particles[EntryIndex(entry)].ctype = wavelengths;
            }
        }
}

// What the detector's scan has seen so far: its element (of the Game-of-Life rule it looks for, when that is LIFE
// and the rule is not 0), and the wavelengths of the last light met, which is what it hands on.
struct Sight
{
    int sought;   // the detector's ctype
    int lifeRule; // its tmp
    bool found = false;
    bool sawLight = false;
    int wavelengths = 0;

    // Looks at a pixel: the particle map's `entry` there, or the photon map's where that is empty.
    void Look(const Simulation& sim, int entry, int px, int py)
    {
        if (!entry)
            entry = sim.photonMap[py][px];
        if (!entry)
            return;
        const int type = EntryType(entry);
        const ParticleRecord& seen = sim.particles[EntryIndex(entry)];
        if (type == sought && (type != LIFE || lifeRule == 0 || seen.ctype == lifeRule))
            found = true;
        if (type == PHOT || (type == BRAY && seen.tmp != ErasingRay)) {
            wavelengths = seen.ctype;
            sawLight = true;
        }
    }
};

// The square of the range around the detector, within the field, in column order.
Sight LookAround(const ParticleUpdate& self, int range, Sight sight)
{
    // At its default range only its element and light catch its eye, and an empty pixel sends it to the photon map.
    const int noticed[] = {0, sight.sought, PHOT, BRAY};
    if (range == DefaultRange && PassesOverQuietScan(self, noticed))
        return sight;
    ScanEntriesWithin(self, range, [&](int rx, int ry, int entry) {
        sight.Look(self.sim, entry, self.x + rx, self.y + ry);
        return false;
    });
    return sight;
}

} // namespace

// Sees its ctype within tmp2 pixels (a square), and passes the wavelengths of light it sees on to filters.
int Element_DTEC::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    if (p.tmp2 > LongestRange)
        p.tmp2 = LongestRange;
    const int range = p.tmp2;
    if (p.life != 0) {
        p.life = 0;
        SparkAround(self);
    }

    const Sight sight = LookAround(self, range, Sight{p.ctype, p.tmp});
    if (sight.found)
        p.life = 1;
    if (sight.sawLight)
        PassWavelengths(self, sight.wavelengths);
    return 0;
}
