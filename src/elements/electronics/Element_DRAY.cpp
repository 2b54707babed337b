// Duplicator ray: sparked, it copies the line of particles in front of it.
#include "elements/electronics/Element_DRAY.h"

#include "elements/ParticleUpdate.h"

Element_DRAY::Element_DRAY()
{
    UniqueName = "DEFAULT_PT_DRAY";
    Name = "DRAY";
    Colour = 0xFFAA22;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "Duplicator ray. Replicates a line of particles in front of it.";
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

    AppearanceFn = nullptr;

    BehaviourFn = &Element_DRAY::Behaviour;
}

namespace {

using namespace ElementId;

// A pixel on the copier's line: S + m·d. Fields from a file may put the line anywhere, so it is kept wide.
struct LinePoint
{
    long long x, y;

    LinePoint Step(long long m, int dx, int dy) const { return {x + m * dx, y + m * dy}; }
    bool Inside() const { return Element_DRAY::InBounds(x, y); }
    int X() const { return static_cast<int>(x); }
    int Y() const { return static_cast<int>(y); }
};

// The run of pixels to copy, and the map it is read from.
struct Segment
{
    long long length = 0; // pixels from the start
    LinePoint end{};      // the pixel that ends it, or its last pixel
    bool photons = false; // read from the photon map
};

// Where the segment ends when the copier has no fixed length: before an empty pixel, or before the first pixel
// holding the element (the LIFE rule) its ctype names.
bool EndsBefore(const Simulation& sim, const ParticleRecord& copier, int entry)
{
    const int element = copier.ctype & 0xFF;
    if (element == 0)
        return entry == 0;
    if (element == LIFE)
        return EntryType(entry) == LIFE && sim.particles[EntryIndex(entry)].ctype == copier.ctype >> 8;
    return entry != 0 && EntryType(entry) == element;
}

Segment Measure(const ParticleUpdate& self, LinePoint start, int dx, int dy)
{
    Simulation& sim = self.sim;
    const ParticleRecord& copier = self.Particle();
    const int element = copier.ctype & 0xFF;
    Segment segment;
    bool occupiedSeen = false;
    for (LinePoint p = start;; p = p.Step(1, dx, dy)) {
        if (!p.Inside()) {
            // Walked out of the field: the segment runs to its last pixel inside.
            segment.end = p.Step(-1, dx, dy);
            return segment;
        }
        const int particle = sim.particleMap[p.Y()][p.X()];
        const int photon = sim.photonMap[p.Y()][p.X()];
        if (!occupiedSeen && (particle || photon)) {
            occupiedSeen = true;
            segment.photons = !particle && photon;
        }
        if (copier.tmp > 0) {
            ++segment.length;
            if (segment.length == copier.tmp) {
                segment.end = p;
                return segment;
            }
            continue;
        }
        const bool readPhotons =
            segment.photons || (element != 0 && element != LIFE && sim.HasProperty(element, ElemEnergy));
        if (EndsBefore(sim, copier, readPhotons ? photon : particle)) {
            segment.end = p;
            return segment;
        }
        ++segment.length;
    }
}

// Copies every particle of the segment, with all its fields, to the same run of pixels further along the line.
void Copy(const ParticleUpdate& self, LinePoint start, int dx, int dy, const Segment& segment, long long gap,
          int sparkConductor)
{
    Simulation& sim = self.sim;
    const LinePoint first = segment.end.Step(gap, dx, dy);
    if (!first.Inside() || segment.length == 0)
        return;
    const PixelMap& map = segment.photons ? sim.photonMap : sim.particleMap;
    for (long long m = 0; m < segment.length; ++m) {
        const LinePoint from = start.Step(m, dx, dy);
        const LinePoint to = first.Step(m, dx, dy);
        if (!to.Inside())
            return;
        const int source = map[from.Y()][from.X()];
        const int s = EntryType(source);
        if (sparkConductor == PSCN && map[to.Y()][to.X()])
            sim.RemoveParticle(EntryIndex(map[to.Y()][to.X()]));
        if (s == 0)
            continue;
        // A spark is made as metal and sparked, since placing a spark makes no particle of its own.
        const int n = sim.PlaceParticle(-1, to.X(), to.Y(), s == SPRK ? METL : s, -1);
        if (n < 0)
            continue;
        if (s == SPRK)
            sim.ConvertParticle(n, to.X(), to.Y(), SPRK);
        ParticleRecord& copy = sim.particles[n];
        // A fighter keeps the slot it was given; two fighters must not share one.
        const int ownFighterSlot = copy.tmp;
        copy = sim.particles[EntryIndex(source)];
        if (s == FIGH)
            copy.tmp = ownFighterSlot;
        copy.x = static_cast<float>(to.x);
        copy.y = static_cast<float>(to.y);
    }
}

} // namespace

bool Element_DRAY::InBounds(long long x, long long y)
{
    return x >= 0 && x < SimWidth && y >= 0 && y < SimHeight;
}

// A spark beside the copier copies the line of particles on its far side, beyond the end of that line; ctype names
// the element that ends the line, tmp fixes its length instead and tmp2 leaves a gap before the copy.
int Element_DRAY::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& copier = self.Particle();
    if (copier.tmp2 < 0)
        copier.tmp2 = 0;
    if (copier.tmp < 0)
        copier.tmp = 0;
    const long long gap = copier.tmp > 0 ? copier.tmp2 + 1LL : copier.tmp2;

    if (copier.life == 0) {
        for (const Neighbour n : self.Neighbours()) {
            if (n.type != SPRK || n.Particle().life != 3)
                continue;
            const int sparkConductor = n.Particle().ctype;
            // Insulated wire reaches a copier only straight on.
            if (sparkConductor == INWR && n.rx != 0 && n.ry != 0)
                continue;
            const int dx = -n.rx;
            const int dy = -n.ry;
            const LinePoint start{self.x + static_cast<long long>(dx), self.y + static_cast<long long>(dy)};
            const Segment segment = Measure(self, start, dx, dy);
            Copy(self, start, dx, dy, segment, gap, sparkConductor);
        }
    }
    return self.TryCombination(ETRD, FRAY);
}
