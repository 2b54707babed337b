// Singularity: pulls in the air and destroys everything it touches.
#include "elements/radioactive/Element_SING.h"

#include "base/Assume.h"
#include "elements/ParticleUpdate.h"

#include <emmintrin.h>

#include <cmath>
#include <numbers>

using namespace ElementId;

Element_SING::Element_SING()
{
    UniqueName = "DEFAULT_PT_SING";
    Name = "SING";
    Colour = 0x242424;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Singularity. Creates huge amounts of negative pressure and destroys everything.";
    Properties = ElemGranular | ElemLifeDecay;

    Advection = 0.7f;
    AirDrag = 0.36f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0.1f;
    Gravity = 0.12f;
    Diffusion = 0.0f;
    HotAir = -0.001f;
    Falldown = 1;
    Weight = 86;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 70;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_SING::Behaviour;
}

namespace {

constexpr int MaxMass = 255;
// Small singularities are swallowed like ordinary matter.
constexpr int SmallestMerger = 10;
// Eating adds 3, so a singularity stops eating above this and starts seeding new ones.
constexpr int Full = 252;
constexpr int LargestBurst = 3019;

bool InsideGrid(int row, int column)
{
    return row >= 0 && row < CellRows && column >= 0 && column < CellColumns;
}

// The air is drawn towards minus the singularity's mass: its own column only ever falls, its sides always follow.
// The cells pulled lie inside the grid, since behaviours run only for particles InnerMargin pixels from the edge.
// Each cell's pull is its own, so the seven are worked out in two vectors: the pair above and the pair below in
// one, the three of its own row in the other.
void Suck(const ParticleUpdate& self)
{
    KELVANE_ASSUME(self.x >= InnerMargin && self.x < SimWidth - InnerMargin && self.y >= InnerMargin &&
                   self.y < SimHeight - InnerMargin);
    const float target = -static_cast<float>(self.Particle().life);
    const unsigned r = static_cast<unsigned>(self.y) / CELL;
    const unsigned c = static_cast<unsigned>(self.x) / CELL;
    KELVANE_ASSUME(InsideGrid(r - 1, c - 1) && InsideGrid(r + 1, c + 1));
    float* const above = &self.sim.pressure[r - 1][c - 1]; // (r - 1, c - 1) and (r - 1, c)
    float* const below = &self.sim.pressure[r + 1][c];     // (r + 1, c) and (r + 1, c + 1)
    float* const level = &self.sim.pressure[r][c - 1];     // (r, c - 1), (r, c) and (r, c + 1)
    const __m128 zero = _mm_setzero_ps();
    const __m128 sides =
        _mm_loadh_pi(_mm_loadl_pi(zero, reinterpret_cast<const __m64*>(above)), reinterpret_cast<const __m64*>(below));
    const __m128 row = _mm_movelh_ps(_mm_loadl_pi(zero, reinterpret_cast<const __m64*>(level)), _mm_load_ss(level + 2));
    const __m128 t = _mm_set1_ps(target);
    // The lanes pulled whatever their pressure: those off the singularity's own column.
    const __m128 sidesAlways = _mm_castsi128_ps(_mm_setr_epi32(-1, 0, 0, -1));
    const __m128 rowAlways = _mm_castsi128_ps(_mm_setr_epi32(-1, 0, -1, 0));
    const auto pull = [&](__m128 pressure, __m128 always) {
        const __m128 pulled = _mm_add_ps(pressure, _mm_mul_ps(_mm_sub_ps(t, pressure), _mm_set1_ps(0.1f)));
        const __m128 take = _mm_or_ps(always, _mm_cmplt_ps(pressure, t));
        return _mm_or_ps(_mm_and_ps(take, pulled), _mm_andnot_ps(take, pressure));
    };
    const __m128 newSides = pull(sides, sidesAlways);
    const __m128 newRow = pull(row, rowAlways);
    _mm_storel_pi(reinterpret_cast<__m64*>(above), newSides);
    _mm_storeh_pi(reinterpret_cast<__m64*>(below), newSides);
    _mm_storel_pi(reinterpret_cast<__m64*>(level), newRow);
    _mm_store_ss(level + 2, _mm_movehl_ps(newRow, newRow));
}

// Each entry is read from the particle's own, at a constant step from it, when the scan reaches it.
void Swallow(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    const int* const entries = &self.sim.particleMap[self.y][self.x];
#pragma GCC unroll 8 // unrolled, the scan's offsets become constants
    for (int k = 0; k < 8; k++) {
        const int rx = NeighbourDx[k];
        const int ry = NeighbourDy[k];
        const int entry = entries[ry * SimWidth + rx];
        if (entry == 0 || EntryType(entry) == DMND || !OneIn(3))
            continue;
        const Neighbour n{self.sim, self.x + rx, self.y + ry, rx, ry, entry, EntryType(entry), EntryIndex(entry)};
        const ParticleRecord& q = n.Particle();
        if (n.type == SING && q.life > SmallestMerger) {
            if (static_cast<long long>(p.life) + q.life <= MaxMass) {
                p.life += q.life;
                p.temp = LimitTemperature(p.temp + q.temp);
                n.Remove();
            }
        } else if (p.life <= Full) {
            p.tmp++;
            p.life += 3;
            p.temp = LimitTemperature(p.temp + q.temp);
            n.Remove();
        } else if (n.type != SING && OneIn(100)) {
            n.RecreateAs(SING);
        }
    }
}

// The swallowed matter comes back out as a cloud of radiation, with a blast of pressure to match. Once in a
// singularity's life, so kept out of line.
[[gnu::noinline]] int Burst(const ParticleUpdate& self)
{
    const ParticleRecord& p = self.Particle();
    const int r = self.y / CELL;
    const int c = self.x / CELL;
    for (int row = r - 1; row <= r + 1; ++row)
        for (int column = c - 1; column <= c + 1; ++column)
            if (InsideGrid(row, column))
                self.sim.pressure[row][column] += static_cast<float>(p.tmp);

    const long long eaten = p.tmp < 0 ? -static_cast<long long>(p.tmp) : p.tmp;
    int count = LargestBurst;
    if (eaten < 256) {
        const double radius = static_cast<double>(eaten / 8);
        count = static_cast<int>(std::floor(radius * radius * std::numbers::pi));
    }
    if (count < 1) {
        self.Remove();
        return 1;
    }

    static constexpr int Radiation[3] = {PHOT, NEUT, ELEC};
    for (int k = 0; k < count; ++k) {
        const int j = self.Create(self.x, self.y, Radiation[RandomBelow(3)], -3);
        if (j < 0) {
            if (self.sim.freeListHead < 0)
                break;
            continue;
        }
        ParticleRecord& q = self.sim.particles[j];
        q.temp = 4999;
        q.life = RandomBelow(300);
        const double speed = RandomInt() * 10.0 / 4294967296.0;
        const double angle = 2.0 * RandomInt() * std::numbers::pi / 2147483648.0;
        q.vx = static_cast<float>(speed * std::cos(angle));
        q.vy = static_cast<float>(speed * std::sin(angle));
    }
    self.Remove();
    return 1;
}

} // namespace

int Element_SING::Behaviour(const ParticleUpdate& self)
{
    Suck(self);
    if (self.Particle().life > 0) {
        Swallow(self);
        return 0;
    }
    return Burst(self);
}
