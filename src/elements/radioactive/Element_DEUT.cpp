// Heavy water: its volume changes with temperature and it reacts with neutrons.
#include "elements/radioactive/Element_DEUT.h"

#include "elements/ParticleUpdate.h"

#include <cmath>

using namespace ElementId;

Element_DEUT::Element_DEUT()
{
    UniqueName = "DEFAULT_PT_DEUT";
    Name = "DEUT";
    Colour = 0x00153F;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Deuterium oxide. Volume changes with temp, radioactive with neutrons.";
    Properties = ElemLiquid | ElemNeutronPasses;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 31;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 293.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_DEUT::Behaviour;
    AppearanceFn = &Element_DEUT::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookFireAdd | LookGlow | LookBlur;
}

namespace {

// What the volume limit takes from the temperature alone. Drops side by side mostly share their temperature, so the
// last one's terms are kept, saving a division of each kind per drop.
struct TemperatureTerms
{
    bool known = false;
    float temp = 0;
    int whole = 1;     // the whole kelvin plus one
    int remainder = 0; // 10000 modulo `whole`
    int drops = 0;     // the limit before its rounding up, without gravity
};

const TemperatureTerms& TermsAt(float temp)
{
    thread_local TemperatureTerms last;
    // Equal temperatures give equal terms, -0 and +0 among them.
    if (!last.known || last.temp != temp) {
        const int whole = static_cast<int>(temp) + 1;
        last.known = true;
        last.temp = temp;
        last.whole = whole;
        last.remainder = 10000 % whole;
        last.drops = static_cast<int>(10000 / (temp + 1) - 1);
    }
    return last;
}

// How many drops a particle may hold beyond itself: many when cold, none near the top of the scale; gravity packs
// up to five times as many.
int VolumeLimit(const ParticleUpdate& self)
{
    // A behaviour's pixel lies inside the field, so its cell is found by unsigned division.
    const unsigned cx = static_cast<unsigned>(self.x) / CELL, cy = static_cast<unsigned>(self.y) / CELL;
    const float gx = self.sim.gravityX[cy][cx];
    const float gy = self.sim.gravityY[cy][cx];
    // A save may hold any temperature; the limit is worked out from one the particle can have.
    const float stored = self.Particle().temp;
    const TemperatureTerms& terms = TermsAt(stored == stored ? LimitTemperature(stored) : 0.0f);
    const int roundUp = RandomBelow(terms.whole) < terms.remainder ? 1 : 0;
    const int drops = terms.drops + roundUp;
    // Without gravity the packing is exactly 1 (5 - 8 / 2), and the product is the count itself: no more than
    // 10000, which a float holds exactly.
    if (gx == 0 && gy == 0)
        return drops;
    const float packing = 5 - 8 / (std::fabs(gx) + std::fabs(gy) + 2);
    return SaturateToInt(packing * drops);
}

// Neighbouring drops are taken in while there is room for them. Called only while there is room, which nothing but
// taking in a drop can fill. In a pool full of holes whether a pixel holds a drop, and whether its draw picks it,
// are coin tosses, so both are worked out without a branch; only taking a drop in, which is rare, is one.
void Absorb(const ParticleUpdate& self, int limit)
{
    ParticleRecord* const particles = self.sim.particles;
    ParticleRecord& p = particles[self.i];
    // The scan's pixels in its order, each found from the particle's own map entry by a constant stride.
    const int* const centre = &self.sim.particleMap[self.y][self.x];
#pragma GCC unroll 8 // unrolled, the scan's offsets become constants
    for (int k = 0; k < 8; ++k) {
        const int entry = centre[NeighbourDy[k] * SimWidth + NeighbourDx[k]];
        const bool drop = EntryType(entry) == DEUT;
        const bool picked = drop & (RandomIntIf(drop) % 3 == 0);
        // Unpicked, the particle's own record stands in, read for nothing.
        const int index = self.i ^ ((EntryIndex(entry) ^ self.i) & -static_cast<int>(picked));
        const int drops = particles[index].life;
        if (picked & (drops < limit - p.life)) {
            p.life += drops + 1;
            self.sim.RemoveParticle(index);
            if (p.life >= limit)
                return;
        }
    }
}

// Drops beyond the limit spill into the free pixels around.
void Spill(const ParticleUpdate& self, int limit)
{
    ParticleRecord& p = self.Particle();
    for (const Neighbour n : self.Neighbours()) {
        if (p.life <= limit)
            return;
        if (!n.IsEmpty() || p.life <= 0)
            continue;
        const int j = self.Create(n.x, n.y, DEUT);
        if (j >= 0) {
            p.life--;
            self.sim.particles[j].life = 0;
            self.sim.particles[j].temp = p.temp;
        }
    }
}

// Neighbouring drops share out their volume. Whether a try meets a drop poorer than this one is as good as a coin
// toss in a pool full of holes, so each try is worked out without a branch: one that meets none levels the drop with
// itself, which moves nothing.
void Level(const ParticleUpdate& self)
{
    ParticleRecord* const particles = self.sim.particles;
    ParticleRecord& p = particles[self.i];
    // The pixels it tries lie within two of its own, each found from its own pixel's map entry by a stride.
    const int* const centre = &self.sim.particleMap[self.y][self.x];
    int draws[8];
    RandomInts(draws);
#pragma GCC unroll 4 // unrolled, the four tries spend nothing on counting them
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Draws are never negative: their remainders need no correction for a sign.
        const int dx = static_cast<int>(static_cast<unsigned>(draws[2 * attempt]) % 5) - 2;
        const int dy = static_cast<int>(static_cast<unsigned>(draws[2 * attempt + 1]) % 5) - 2;
        const int entry = centre[dy * SimWidth + dx];
        const bool drop = (EntryType(entry) == DEUT) & ((dx | dy) != 0);
        ParticleRecord& q = particles[self.i ^ ((EntryIndex(entry) ^ self.i) & -static_cast<int>(drop))];
        const int mine = p.life;
        const int theirs = q.life;
        const int difference = mine - theirs;
        const int share = (difference / 2 + (difference == 1)) & -static_cast<int>((theirs < mine) & (mine > 0));
        p.life = mine - share;
        q.life += share;
    }
}

} // namespace

int Element_DEUT::Behaviour(const ParticleUpdate& self)
{
    const int limit = VolumeLimit(self);
    const int volume = self.Particle().life;
    if (volume < limit)
        Absorb(self, limit);
    if (volume > limit)
        Spill(self, limit);
    Level(self);
    return 0;
}

int Element_DEUT::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    if (particle.life > 239) {
        look.red += 255;
        look.green += 255;
        look.blue += 255;
        look.fireRed = look.red;
        look.fireGreen = look.green;
        look.fireBlue = look.blue;
        look.fireAlpha = 60;
        look.flags |= LookFireAdd | LookGlow;
    } else if (particle.life > 0) {
        look.red += particle.life;
        look.green += 2 * particle.life;
        look.blue += 3 * particle.life;
        look.flags |= LookBlur;
    }
    return 0;
}
