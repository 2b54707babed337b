// Ray emitter: sparked, it fires a ray that leaves points where it stops.
#include "elements/electronics/Element_ARAY.h"

#include "elements/ParticleUpdate.h"
#include "elements/electronics/Element_DRAY.h"
#include "elements/solids/Element_FILT.h"

Element_ARAY::Element_ARAY()
{
    UniqueName = "DEFAULT_PT_ARAY";
    Name = "ARAY";
    Colour = 0xFFBB00;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "Ray Emitter. Rays create points when they collide.";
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

    BehaviourFn = &Element_ARAY::Behaviour;
    IdleAmongOwnKind = true;
}

namespace {

using namespace ElementId;

// The kinds of ray point, in a BRAY's tmp.
constexpr int OrdinaryPoint = 0;
constexpr int LastingPoint = 1;
constexpr int ErasingPoint = 2;
constexpr int LastingLife = 1020;
constexpr int ErasingPointLife = 2;
constexpr int ErasedLife = 1;

// A filter marked with this decoration hides the points beyond it.
constexpr unsigned HiddenDecoration = 0xFF000000u;
constexpr int FilterLitLife = 4;
constexpr int FilterErasedLife = 2;
constexpr int FilterPassesUnchanged = 6;
constexpr int StorageReleasedLife = 10;

// A PSCN spark erases earlier rays, an INST spark sparks every conductor along the ray.
enum class RayMode
{
    Plain,
    Erase,
    PassConductors,
};

struct Ray
{
    const ParticleUpdate& self;
    RayMode mode;
    int colour = 0; // wavelength set given by the filters passed
    bool hidden = false;

    void Hide(ParticleRecord& point) const
    {
        if (hidden)
            point.dcolour = HiddenDecoration;
    }
};

// What every mode lets through: wireless and insulated wire, emitters, and switches that are on.
bool RayPasses(const ParticleRecord& occupant)
{
    switch (occupant.type) {
    case INWR:
    case WIFI:
    case ARAY:
        return true;
    case SPRK:
        return occupant.ctype == INWR;
    case SWCH:
        return occupant.life >= 10;
    default:
        return false;
    }
}

void DrawPoint(Ray& ray, int px, int py)
{
    Simulation& sim = ray.self.sim;
    const int n = sim.PlaceParticle(-1, px, py, BRAY, -1);
    if (n < 0)
        return;
    ParticleRecord& point = sim.particles[n];
    if (ray.mode == RayMode::Erase) {
        point.tmp = ErasingPoint;
        point.life = ErasingPointLife;
    } else {
        point.ctype = ray.colour;
    }
    point.temp = ray.self.Particle().temp;
    ray.Hide(point);
}

// True while the erasing ray goes on.
bool EraseAt(Ray& ray, ParticleRecord& occupant)
{
    switch (occupant.type) {
    case BRAY:
        occupant.tmp = ErasingPoint;
        occupant.life = ErasedLife;
        ray.Hide(occupant);
        return true;
    case STOR:
        occupant.tmp = 0;
        occupant.life = 0;
        return true;
    case FILT:
        ray.hidden = occupant.dcolour == HiddenDecoration;
        occupant.life = FilterErasedLife;
        return true;
    default:
        return RayPasses(occupant);
    }
}

// A storage the ray meets lets go of what it holds, on the first free pixel around the ray.
void ReleaseStored(const ParticleUpdate& self, ParticleRecord& storage, int px, int py)
{
    Simulation& sim = self.sim;
    const int stored = storage.tmp & 0xFF;
    for (int ny = py + 1; ny >= py - 1; --ny) {
        for (const int nx : {px, px + 1, px - 1}) {
            const int n = sim.PlaceParticle(-1, nx, ny, stored, -1);
            if (n < 0)
                continue;
            storage.life = StorageReleasedLife;
            storage.tmp = 0;
            if (ParticleUpdate::MadeNew(n, stored)) {
                ParticleRecord& released = sim.particles[n];
                released.temp = storage.temp;
                released.life = storage.tmp2;
                released.tmp = SaturateToInt(storage.pavg0);
                released.ctype = SaturateToInt(storage.pavg1);
            }
            return;
        }
    }
}

// True while the ray goes on.
bool LightAt(Ray& ray, ParticleRecord& occupant, int entry, int k, int px, int py)
{
    Simulation& sim = ray.self.sim;
    switch (occupant.type) {
    case BRAY:
        if (occupant.tmp == OrdinaryPoint) {
            // A ray that meets an earlier one leaves a lasting point there, except right at the emitter.
            if (k > 1) {
                occupant.life = LastingLife;
                occupant.tmp = LastingPoint;
                if (occupant.ctype == 0)
                    occupant.ctype = ray.colour;
            }
            ray.Hide(occupant);
            return false;
        }
        if (occupant.tmp == LastingPoint) {
            occupant.life = LastingLife;
            ray.Hide(occupant);
            return true;
        }
        ray.Hide(occupant);
        return false;
    case FILT:
        if (occupant.tmp != FilterPassesUnchanged) {
            ray.colour = Element_FILT::FilterWavelengths(occupant, ray.colour);
            if (ray.colour == 0)
                return false;
        }
        ray.hidden = occupant.dcolour == HiddenDecoration;
        occupant.life = FilterLitLife;
        return true;
    case STOR:
        if (occupant.tmp == 0)
            occupant.life = StorageReleasedLife;
        else
            ReleaseStored(ray.self, occupant, px, py);
        return true;
    default:
        break;
    }
    if (RayPasses(occupant))
        return true;
    if (k > 1)
        sim.PlaceParticle(-1, px, py, SPRK, -1);
    if (ray.mode != RayMode::PassConductors)
        return false;
    const ParticleRecord& now = sim.particles[EntryIndex(entry)];
    return now.type == SPRK && now.ctype >= 0 && now.ctype < TableSize && sim.HasProperty(now.ctype, ElemConductor);
}

// The ray runs away from the spark until something stops it or it leaves the field.
void Shoot(const ParticleUpdate& self, int dx, int dy, int sparkConductor)
{
    Simulation& sim = self.sim;
    Ray ray{self, sparkConductor == PSCN   ? RayMode::Erase
                  : sparkConductor == INST ? RayMode::PassConductors
                                           : RayMode::Plain};
    for (int k = 1;; ++k) {
        const int px = self.x - k * dx;
        const int py = self.y - k * dy;
        if (!Element_DRAY::InBounds(px, py))
            return;
        const int entry = sim.particleMap[py][px];
        if (!entry) {
            DrawPoint(ray, px, py);
            continue;
        }
        ParticleRecord& occupant = sim.particles[EntryIndex(entry)];
        const bool goesOn =
            ray.mode == RayMode::Erase ? EraseAt(ray, occupant) : LightAt(ray, occupant, entry, k, px, py);
        if (!goesOn)
            return;
    }
}

} // namespace

// Each spark touching the emitter at the moment its life is 3 fires one ray.
int Element_ARAY::Behaviour(const ParticleUpdate& self)
{
    if (self.Particle().life == 0) {
        for (const Neighbour n : self.Neighbours()) {
            if (n.type == SPRK && n.Particle().life == 3)
                Shoot(self, n.rx, n.ry, n.Particle().ctype);
        }
    }
    return self.TryCombination(ETRD, CRAY);
}
