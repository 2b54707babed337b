// Storage: captures one particle and lets it out when charged.
#include "elements/powered/Element_STOR.h"

#include "base/Numbers.h"
#include "elements/liquids/Element_SOAP.h"
#include "elements/powered/PowerSteps.h"

using namespace ElementId;

Element_STOR::Element_STOR()
{
    UniqueName = "DEFAULT_PT_STOR";
    Name = "STOR";
    Colour = 0x50DFDF;
    MenuVisible = 0;
    MenuSection = 2;
    Available = 1;
    Description =
        "Storage. Captures and stores a single particle. Releases when charged with PSCN, also passes to PIPE.";
    Properties = ElemSolid | ElemNotCarried;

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

    BehaviourFn = &Element_STOR::Behaviour;
    AppearanceFn = &Element_STOR::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookGlow;
}

namespace {

// After a release the storage waits this many frames before it captures again.
constexpr int RestAfterRelease = 10;

// Where a released particle may appear, below the storage first.
constexpr int ReleaseAt[9][2] = {{0, 1}, {1, 1}, {-1, 1}, {0, 0}, {1, 0}, {-1, 0}, {0, -1}, {1, -1}, {-1, -1}};

// The storage keeps the captured particle as a pipe pixel does: its element in tmp, its temperature as its own,
// its life in tmp2 and its tmp and ctype as floats in pavg0 and pavg1.
void Capture(const ParticleUpdate& self, const Neighbour& n)
{
    ParticleRecord& p = self.Particle();
    if (n.type == SOAP)
        Element_SOAP::Unlink(self.sim, n.index);
    const ParticleRecord& q = n.Particle();
    p.tmp = q.type;
    p.temp = q.temp;
    p.pavg0 = static_cast<float>(q.tmp);
    p.pavg1 = static_cast<float>(q.ctype);
    p.tmp2 = q.life;
    n.Remove();
}

// Lets the particle out at the first pixel that takes it; with none free it stays inside.
void Release(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    for (const auto& at : ReleaseAt) {
        const int placed = self.sim.PlaceParticle(-1, self.x + at[0], self.y + at[1], p.tmp, -1);
        if (placed < 0)
            continue;
        // A stored spark only sparks the conductor it lands on; that particle keeps its own fields.
        if (p.tmp != SPRK) {
            ParticleRecord& q = self.sim.particles[placed];
            q.temp = p.temp;
            q.life = p.tmp2;
            // A fighter's tmp is the fighter slot it was just given; two fighters must not share one.
            if (p.tmp != FIGH)
                q.tmp = SaturateToInt(p.pavg0);
            q.ctype = SaturateToInt(p.pavg1);
        }
        p.life = RestAfterRelease;
        p.tmp = 0;
        return;
    }
}

} // namespace

// Captures one loose particle from within two pixels, of its filter element when ctype names one, and lets it out
// when a PSCN spark touches it.
int Element_STOR::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    if (p.tmp < 0 || p.tmp >= TableSize || !self.sim.elementTable[p.tmp].Available)
        p.tmp = 0;
    if (p.life != 0 && p.tmp == 0)
        --p.life;
    for (const Neighbour n : self.Around(2)) {
        if (n.IsEmpty())
            continue;
        if (p.tmp == 0) {
            if (p.life == 0 && n.type != STOR && !n.Has(ElemSolid) && (p.ctype == 0 || p.ctype == n.type))
                Capture(self, n);
        } else if (IsFreshSparkFrom(n, PSCN)) {
            Release(self);
        }
    }
    return self.TryCombination(ETRD, PIPE);
}

// Brighter and glowing while it holds something.
int Element_STOR::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    if (particle.tmp == 0) {
        look.red = 32;
        look.green = 175;
        look.blue = 175;
    } else {
        look.red = 80;
        look.green = 223;
        look.blue = 223;
        look.flags |= LookGlow;
    }
    return 0;
}
