// Surfaces as light sees them: the field stores no geometry, so the normal at a point of impact is found by walking
// along the surface both ways and taking the chord between where the walks end. Also the narrowing of a photon to
// one wavelength band, the photons that glowing matter and glass give off, and the photoelectric spark.
#include "particles/Movement.h"

#include <cmath>

namespace {

// Eight directions 45 degrees apart, clockwise on a screen whose y grows downwards: 0 is right, 2
// down, 4 left and 6 up. Bit k of a direction mask stands for direction k.
constexpr int DirectionX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int DirectionY[8] = {0, 1, 1, 1, 0, -1, -1, -1};
// After a step in direction d a walker may only go on in d - 1, d or d + 1.
constexpr unsigned AllowedAfter[8] = {131, 7, 14, 28, 56, 112, 224, 193};

constexpr int NoDirection = -1;
constexpr int WalkerPasses = 10;
// Each step is a sixteenth of the move, so the march looks from its start to 19/16 of the move, a
// little past its end.
constexpr int MarchSteps = 20;
constexpr int PhotonLife = 680;

bool GlassMode(int t)
{
    return t < 0;
}

// Takes the first free slot for a photon that is filled in directly, without the creation rules. -1 when full.
int TakeFreeSlot(Simulation& sim)
{
    const int slot = sim.freeListHead;
    if (slot < 0 || slot >= MaxParticles)
        return -1;
    // Free slots are chained through life, so the link has to be read here, before FillPhoton
    // overwrites it.
    sim.freeListHead = sim.particles[slot].life;
    if (sim.lastParticleIndex < slot)
        sim.lastParticleIndex = slot;
    return slot;
}

void FillPhoton(ParticleRecord& photon, float x, float y, float temp, int wavelengths)
{
    photon.type = ElementId::PHOT;
    photon.x = x;
    photon.y = y;
    photon.temp = temp;
    photon.life = PhotonLife;
    photon.ctype = wavelengths;
    photon.tmp = 0;
    photon.tmp2 = 0;
    photon.pavg0 = 0;
    photon.pavg1 = 0;
    photon.flags = 0;
    photon.dcolour = 0;
}

bool OrthogonalNeighbourHolds(const Simulation& sim, int x, int y, int type)
{
    using ParticleMotion::EntryAt;
    return EntryType(EntryAt(sim, x, y - 1)) == type || EntryType(EntryAt(sim, x, y + 1)) == type ||
           EntryType(EntryAt(sim, x - 1, y)) == type || EntryType(EntryAt(sim, x + 1, y)) == type;
}

} // namespace

// A negative t makes GLAS itself the medium; for an element the medium is whatever blocks its
// movement. The two treat the outside of the field in opposite ways: it counts as medium for an
// element but not for glass.
bool Simulation::InsideMedium(int t, int x, int y)
{
    if (GlassMode(t))
        return InsideField(x, y) && EntryType(particleMap[y][x]) == ElementId::GLAS;
    return !InsideField(x, y) || ParticleMotion::Outcome(*this, t, x, y, nullptr) == MoveBlocked;
}

bool Simulation::IsSurfacePixel(int t, int x, int y)
{
    return !InsideMedium(t, x, y - 1) || !InsideMedium(t, x, y + 1) || !InsideMedium(t, x - 1, y) ||
           !InsideMedium(t, x + 1, y);
}

bool Simulation::OnSurface(int t, int x, int y)
{
    return InsideMedium(t, x, y) && IsSurfacePixel(t, x, y);
}

bool Simulation::StepAlongSurface(int t, int* x, int* y, unsigned mask, int* lastDirection)
{
    // Straight on is tried first, then the clockwise turn, then the other: after direction 2 the
    // mask 14 allows 1, 2 and 3, tried as 2, 3, 1. NoDirection fails the range test, so the first
    // step obeys the caller's mask alone.
    int start = 0;
    if (*lastDirection >= 0 && *lastDirection < 8) {
        mask &= AllowedAfter[*lastDirection];
        start = *lastDirection;
    }
    for (int n = 0; n < 8; n++) {
        const int k = (start + n) % 8;
        if (!(mask & (1u << k)))
            continue;
        const int nx = *x + DirectionX[k];
        const int ny = *y + DirectionY[k];
        if (OnSurface(t, nx, ny)) {
            *x = nx;
            *y = ny;
            *lastDirection = k;
            return true;
        }
    }
    return false;
}

bool Simulation::StepAlongSurfaceBounded(int t, int* x, int* y, unsigned mask, int* lastDirection)
{
    // A walker that has reached the outermost pixels stops there, so a step can lead onto the edge
    // but not beyond it.
    if (*x < 1 || *x > SimWidth - 2 || *y < 1 || *y > SimHeight - 2)
        return false;
    return StepAlongSurface(t, x, y, mask, lastDirection);
}

// Returns 1 with a unit normal, or 0 with nx and ny left untouched.
int Simulation::SurfaceNormalAt(int t, int x, int y, float dx, float dy, float* nx, float* ny)
{
    if (dx == 0 && dy == 0)
        return 0;
    if (!OnSurface(t, x, y))
        return 0;

    // The two walkers leave the point of impact towards opposite sides of the incoming direction.
    struct Walker
    {
        int x, y;
        int lastDirection;
        unsigned mask;
        bool moving;
    };
    Walker walkers[2] = {{x, y, NoDirection, DirectionMask(-dy, dx), true},
                         {x, y, NoDirection, DirectionMask(dy, -dx), true}};
    int steps = 0;
    for (int pass = 0; pass < WalkerPasses; pass++) {
        bool anyMoved = false;
        for (Walker& walker : walkers) {
            if (!walker.moving)
                continue;
            walker.moving = StepAlongSurfaceBounded(t, &walker.x, &walker.y, walker.mask, &walker.lastDirection);
            if (walker.moving) {
                steps++;
                anyMoved = true;
            }
        }
        if (!anyMoved)
            break;
    }

    const Walker& a = walkers[0];
    const Walker& b = walkers[1];
    // Very short walks make too coarse a chord, and walkers that meet, as they can around a small
    // shape, make one of length zero, which cannot be normalised.
    if (steps <= 2 || (a.x == b.x && a.y == b.y))
        return 0;
    // The normal is the chord turned by a right angle. For walks ending at (90, 50) and (110, 50),
    // ex is 20 and ey is 0, which gives (0, -1), straight up.
    const float ex = static_cast<float>(b.x - a.x);
    const float ey = static_cast<float>(b.y - a.y);
    const float length = std::hypot(ex, ey);
    *nx = ey / length;
    *ny = -ex / length;
    return 1;
}

int Simulation::FindSurfaceNormal(int t, float x, float y, float dx, float dy, float* nx, float* ny)
{
    const float stepX = dx / 16;
    const float stepY = dy / 16;
    for (int k = 0; k < MarchSteps; k++) {
        const int px = PixelOf(x);
        const int py = PixelOf(y);
        if (InsideMedium(t, px, py) && IsSurfacePixel(t, px, py)) {
            // The spark comes before the search for the normal, so a photon sets it off even where
            // no normal is found.
            if (t == ElementId::PHOT)
                PhotoelectricSpark(px, py);
            return SurfaceNormalAt(t, px, py, stepX, stepY, nx, ny);
        }
        x += stepX;
        y += stepY;
    }
    return 0;
}

int Simulation::PickWavelengthBand(unsigned* wavelengths)
{
    if (*wavelengths == 0)
        return -1;
    int lowest = 30;
    int highest = 0;
    for (int band = 0; band < 30; band++) {
        if (*wavelengths & (1u << band)) {
            if (lowest == 30)
                lowest = band;
            highest = band;
        }
    }
    // A spread of five bands or fewer keeps its mask and yields its middle. With all 30 bands set
    // the remainder is taken by 26, so start lies between 0 and 25 and the window's top band,
    // start + 4, goes no higher than 29.
    if (highest - lowest <= 4)
        return (highest + lowest) / 2;
    // A window of five bands at random within the spread.
    const int start = lowest + RandomInt() % (highest - lowest - 3);
    *wavelengths &= 0x1Fu << start;
    return start + 2;
}

void Simulation::EmitGlowPhoton(int i)
{
    // Leaving before a random number is drawn keeps a full particle list from advancing the
    // generator.
    if (freeListHead == -1)
        return;
    const ParticleRecord& source = particles[i];
    float x, y;
    // The photon starts beside the source, displaced by 0.3 of its velocity turned through a right
    // angle, to either side at random.
    if (RandomInt() % 2 == 0) {
        x = static_cast<float>(source.x + 0.3 * source.vy);
        y = static_cast<float>(source.y - 0.3 * source.vx);
    } else {
        x = static_cast<float>(source.x - 0.3 * source.vy);
        y = static_cast<float>(source.y + 0.3 * source.vx);
    }
    const int px = PixelOf(x);
    const int py = PixelOf(y);
    if (!InsideField(px, py) || EntryType(particleMap[py][px]) != ElementId::GLOW)
        return;
    const int slot = TakeFreeSlot(*this);
    if (slot < 0)
        return;
    const float temp = particles[EntryIndex(particleMap[py][px])].temp;
    // The colour of the glow follows its temperature, one band for every 4 K.
    const int band = SaturateToInt((temp - 273) * 0.25);
    // Five bands upwards from the computed one, held within the 30. At 313 K band is 10 and the
    // mask is 0x7C00; beyond 25 the window stays on bands 25 to 29.
    const int wavelengths = band < 0 ? 0x1F : band > 25 ? 0x3E000000 : 0x1F << band;
    ParticleRecord& photon = particles[slot];
    FillPhoton(photon, x, y, temp, wavelengths);
    photon.vx = particles[i].vx;
    photon.vy = particles[i].vy;
    photonMap[py][px] = MapEntry(slot, ElementId::PHOT);
}

void Simulation::EmitGlassPhoton(int i)
{
    if (freeListHead == -1)
        return;
    const ParticleRecord& neutron = particles[i];
    const int px = PixelOf(neutron.x);
    const int py = PixelOf(neutron.y);
    if (!InsideField(px, py) || EntryType(particleMap[py][px]) != ElementId::GLAS)
        return;
    if (std::hypot(neutron.vx, neutron.vy) < 1.44f)
        return;
    const int slot = TakeFreeSlot(*this);
    if (slot < 0)
        return;
    ParticleRecord& photon = particles[slot];
    FillPhoton(photon, neutron.x, neutron.y, particles[EntryIndex(particleMap[py][px])].temp, 0xF80);
    photonMap[py][px] = MapEntry(slot, ElementId::PHOT);

    float vx, vy;
    // The photon leaves at about 68 degrees to the neutron's path, on either side: (2, 0) becomes
    // (2, -5) or (2, 5) before being scaled to a length of 1.269. The speed test above rules out a
    // length of zero here.
    if (RandomInt() % 2 == 0) {
        vx = neutron.vx + 2.5f * neutron.vy;
        vy = neutron.vy - 2.5f * neutron.vx;
    } else {
        vx = neutron.vx - 2.5f * neutron.vy;
        vy = neutron.vy + 2.5f * neutron.vx;
    }
    const float scale = 1.269f / std::hypot(vx, vy);
    photon.vx = vx * scale;
    photon.vy = vy * scale;
}

void Simulation::PhotoelectricSpark(int x, int y)
{
    using ParticleMotion::EntryAt;
    const int entry = EntryAt(*this, x, y);
    if (EntryType(entry) != ElementId::PSCN || !OrthogonalNeighbourHolds(*this, x, y, ElementId::NSCN))
        return;
    // The record has to agree with the map entry, and a life other than 0 refuses the spark. ctype
    // keeps what the particle was, since its type becomes SPRK.
    ParticleRecord& particle = particles[EntryIndex(entry)];
    if (particle.type != ElementId::PSCN || particle.life != 0)
        return;
    particle.ctype = ElementId::PSCN;
    ConvertParticle(EntryIndex(entry), x, y, ElementId::SPRK);
    particle.life = 4;
}

// The same conversion for a type of the caller's choice, without the condition on neighbours; 1
// reports that a spark was made.
int Simulation::SparkIfType(int x, int y, int type)
{
    const int entry = ParticleMotion::EntryAt(*this, x, y);
    if (entry == 0 || EntryType(entry) != type)
        return 0;
    ParticleRecord& particle = particles[EntryIndex(entry)];
    if (particle.type != type || particle.life != 0)
        return 0;
    particle.ctype = type;
    ConvertParticle(EntryIndex(entry), x, y, ElementId::SPRK);
    particle.life = 4;
    return 1;
}
