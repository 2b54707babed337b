// Particle ray: sparked, it shoots a line of its chosen element.
#include "elements/electronics/Element_CRAY.h"

#include "elements/ParticleUpdate.h"
#include "elements/electronics/Element_DRAY.h"
#include "elements/solids/Element_FILT.h"

#include <algorithm>
#include <bit>

Element_CRAY::Element_CRAY()
{
    UniqueName = "DEFAULT_PT_CRAY";
    Name = "CRAY";
    Colour = 0xBBFF00;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "Particle Ray Emitter. Creates a beam of particles set by its ctype, with a range set by tmp.";
    Properties = ElemSolid | ElemLifeDecay;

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

    BehaviourFn = &Element_CRAY::Behaviour;
}

namespace {

using namespace ElementId;

constexpr unsigned Opaque = 0xFF000000u;
// A shot lays this many particles when the emitter's tmp leaves it open.
constexpr int ShotLengthWhenUnset = 255;
constexpr int FilterLitLife = 4;

// The band of each channel in a wavelength set.
constexpr unsigned RedBand = 0xFFFu << 18;
constexpr unsigned GreenBand = 0xFFFu << 9;
constexpr unsigned BlueBand = 0xFFFu;

// The electronics around an emitter are not what it should shoot.
bool Learnable(int type)
{
    return type != PSCN && type != INST && type != METL && type != SPRK && type != CRAY;
}

// An emitter without a usable element takes the element beside it (or under it), photons first.
void Learn(const ParticleUpdate& self)
{
    Simulation& sim = self.sim;
    ParticleRecord& emitter = self.Particle();
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const Neighbour n = self.OccupantAt(dx, dy, ScanMap::Photons);
            if (n.IsEmpty() || !Learnable(n.type))
                continue;
            emitter.ctype = n.type;
            emitter.temp = sim.particles[n.index].temp;
        }
    }
}

// Lays a line of the emitter's element away from the spark, starting tmp2 pixels out.
void Shoot(const ParticleUpdate& self, int dx, int dy, int sparkConductor)
{
    Simulation& sim = self.sim;
    const ParticleRecord& emitter = self.Particle();
    const int element = emitter.ctype & 0xFF;
    const int variant = emitter.ctype >> 8;
    unsigned decoration = 0;
    // Fields from a file may hold anything: the count and the walk are kept in wide integers.
    long long left = emitter.tmp == 0 ? ShotLengthWhenUnset : emitter.tmp;
    for (long long k = static_cast<long long>(emitter.tmp2) + 1;; ++k) {
        const long long lx = self.x - k * dx;
        const long long ly = self.y - k * dy;
        if (!Element_DRAY::InBounds(lx, ly))
            return;
        const int px = static_cast<int>(lx);
        const int py = static_cast<int>(ly);
        const int entry = sim.particleMap[py][px];
        if (!sim.WallBlocks(px, py, element) && (entry == 0 || sparkConductor == INWR)) {
            const int n = sim.PlaceParticle(-1, px, py, element, variant);
            if (n >= 0) {
                if (ParticleUpdate::MadeNew(n, element)) {
                    ParticleRecord& laid = sim.particles[n];
                    if (decoration != 0)
                        laid.dcolour = decoration;
                    laid.temp = emitter.temp;
                }
                if (--left == 0)
                    return;
            }
            continue;
        }
        const int t = EntryType(entry);
        if (t == FILT) {
            ParticleRecord& filter = sim.particles[EntryIndex(entry)];
            if (filter.dcolour == Opaque)
                decoration = Opaque;
            else if (filter.tmp == 0)
                decoration = Element_CRAY::WavelengthColour(Element_FILT::WavelengthsOf(filter));
            else if (decoration == Opaque)
                decoration = 0;
            filter.life = FilterLitLife;
        } else if (t == CRAY || sparkConductor == INST) {
            // The shot passes.
        } else if (sparkConductor == PSCN && entry != 0 && t != DMND) {
            sim.RemoveParticle(EntryIndex(entry));
            if (--left == 0)
                return;
        } else {
            return;
        }
    }
}

} // namespace

Element_CRAY::WavelengthCounts Element_CRAY::CountWavelengths(int wavelengths)
{
    const unsigned w = static_cast<unsigned>(wavelengths);
    return {std::popcount(w & RedBand), std::popcount(w & GreenBand), std::popcount(w & BlueBand)};
}

unsigned Element_CRAY::WavelengthColour(int wavelengths)
{
    const WavelengthCounts counts = CountWavelengths(wavelengths);
    const int m = 624 / (counts.red + counts.green + counts.blue + 1);
    const unsigned red = static_cast<unsigned>(std::min(counts.red * m, 255));
    const unsigned green = static_cast<unsigned>(std::min(counts.green * m, 255));
    const unsigned blue = static_cast<unsigned>(std::min(counts.blue * m, 255));
    return Opaque | red << 16 | green << 8 | blue;
}

// A PSCN spark makes the shot remove what it meets instead, an INST spark lets it pass through, an INWR spark lets
// it lay particles where the pixel allows even when something is there.
int Element_CRAY::Behaviour(const ParticleUpdate& self)
{
    const ParticleRecord& emitter = self.Particle();
    if (emitter.ctype < 1 || !self.sim.elementTable[emitter.ctype & 0xFF].Available) {
        Learn(self);
    } else if (emitter.life == 0) {
        for (const Neighbour n : self.Neighbours()) {
            if (n.type == SPRK && n.Particle().life == 3)
                Shoot(self, n.rx, n.ry, n.Particle().ctype);
        }
    }
    return self.TryCombination(ETRD, DRAY);
}
