// A gas whose pressure rises as it heats.
#include "elements/gases/Element_BOYL.h"

#include "base/Assume.h"
#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

#include <xmmintrin.h>

using namespace ElementId;

Element_BOYL::Element_BOYL()
{
    UniqueName = "DEFAULT_PT_BOYL";
    Name = "BOYL";
    Colour = 0x0A3200;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Boyle, variable pressure gas. Expands when heated.";
    Properties = ElemGas;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 0.18f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;

    Temperature = 297.15f;
    HeatConduct = 42;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_BOYL::Behaviour;
}

namespace {

// A thousandth of the way towards the pressure the gas's temperature calls for, for four cells at once.
constexpr float ApproachRate = 0.001f;
__m128 Approached(__m128 pressures, __m128 limits)
{
    return pressures + (limits - pressures) * _mm_set1_ps(ApproachRate);
}

// Of two neighbouring cells of a row, the pair from `cell` on, as the low or high half of four.
__m128 WithPair(__m128 four, const float* cell, bool high)
{
    const auto* pair = reinterpret_cast<const __m64*>(cell);
    return high ? _mm_loadh_pi(four, pair) : _mm_loadl_pi(four, pair);
}

// Moves the seven cells around column `cx` of the row towards the limit, in two groups of four cells at once (the
// seven are distinct cells, each moved on its own): those marked in `always` in any case, the others only when the
// limit lies above them.
void ApproachCells(CellRow* row, int cx, float limit)
{
    const __m128 limits = _mm_set1_ps(limit);
    const auto approached = [&](__m128 cells, __m128 always) {
        const __m128 moved = _mm_or_ps(always, _mm_cmplt_ps(cells, limits));
        return _mm_or_ps(_mm_and_ps(moved, Approached(cells, limits)), _mm_andnot_ps(moved, cells));
    };
    // The left cell and the own cell of the particle's row and of the row above.
    float* const own = &row[0][cx - 1];
    float* const above = &row[-1][cx - 1];
    const __m128 paired = WithPair(WithPair(_mm_setzero_ps(), own, false), above, true);
    const __m128 pairs = approached(paired, _mm_castsi128_ps(_mm_setr_epi32(-1, 0, -1, 0)));
    _mm_storel_pi(reinterpret_cast<__m64*>(own), pairs);
    _mm_storeh_pi(reinterpret_cast<__m64*>(above), pairs);
    // The cell below the own cell and the one right of it, and the right cell of the particle's row.
    float* const below = &row[1][cx];
    float* const right = &row[0][cx + 1];
    const __m128 rest = _mm_movelh_ps(WithPair(_mm_setzero_ps(), below, false), _mm_load_ss(right));
    const __m128 others = approached(rest, _mm_castsi128_ps(_mm_setr_epi32(0, -1, -1, 0)));
    _mm_storel_pi(reinterpret_cast<__m64*>(below), others);
    _mm_store_ss(right, _mm_movehl_ps(others, others));
}

// The scan of the eight pixels around. Kept out of line: most calls pass it over, and need none of the registers it
// saves.
[[gnu::noinline]] void ReactWithNeighbours(const ParticleUpdate& self)
{
    for (const Neighbour n : self.Neighbours()) {
        if (n.type == WATR) {
            if (OneIn(30))
                n.ConvertTo(FOG);
        } else if (n.type == O2) {
            if (OneIn(9)) {
                n.Remove();
                self.ConvertTo(WATR);
                self.Pressure() += 4;
            }
        }
    }
}

} // namespace

// Raises the air pressure around it towards a hundredth of its temperature. Its own cell and those above and below
// are only pushed up; four of the others are pulled either way, and two corners are left alone.
int Element_BOYL::Behaviour(const ParticleUpdate& self)
{
    // Among Boyle gas alone the scan meets neither water nor oxygen. Asked before the air changes, which moves no
    // particle.
    const bool alone = SurroundedBy(self, BOYL);
    // The pixel lies inside the field, so neither coordinate is negative.
    KELVANE_ASSUME(self.x >= 0 && self.y >= 0);
    const unsigned cx = static_cast<unsigned>(self.x) / CELL;
    const unsigned cy = static_cast<unsigned>(self.y) / CELL;
    ApproachCells(self.sim.pressure + cy, static_cast<int>(cx), self.Particle().temp * 0.01f);
    if (!alone)
        ReactWithNeighbours(self);
    return 0;
}
