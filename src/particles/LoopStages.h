#pragma once

// The early stages of a particle's update, inline wherever a particle is stepped: the general update loop and the
// short form that Game-of-Life cells take both run these, so the two cannot come apart.
#include "base/Random.h"
#include "particles/ParticleStep.h"
#include "particles/Simulation.h"

#include <cmath>
#include <cstring>
#include <emmintrin.h>

namespace LoopStages {

// A coordinate plus one half, the value whose truncation is the pixel, lies in [low, high). For a finite value in
// the int range truncation keeps v >= 4 at 4 or more and v < 608 at 607 or less, and NaN, infinities and values
// beyond the int range (whose saturated pixels lie outside the inner area) fail the comparisons: so this is exactly
// the test of the saturated pixel against the inner area, and it also answers whether the position is finite.
inline bool RoundsInside(float v, int low, int high)
{
    return v >= static_cast<float>(low) && v < static_cast<float>(high);
}

// The step of particle i begins with its pixel and cell, unless the particle lies in the kill border (the outer
// four pixels of every side) or its motion is no longer a number, or lies beyond any pixel: false then, and the
// caller removes it.
inline bool BeginStep(const Simulation& sim, int i, ParticleStep& step)
{
    const ParticleRecord& p = sim.particles[i];
    const float rx = p.x + 0.5f;
    const float ry = p.y + 0.5f;
    if (!RoundsInside(rx, InnerMargin, SimWidth - InnerMargin) ||
        !RoundsInside(ry, InnerMargin, SimHeight - InnerMargin) || !std::isfinite(p.vx) || !std::isfinite(p.vy))
        return false;
    step.i = i;
    step.t = p.type;
    step.px = static_cast<int>(rx);
    step.py = static_cast<int>(ry);
    // The pixel is at least 4, so its cell is a shift.
    step.cx = static_cast<int>(static_cast<unsigned>(step.px) / CELL);
    step.cy = static_cast<int>(static_cast<unsigned>(step.py) / CELL);
    step.gx = 0;
    step.gy = 0;
    step.changed = false;
    return true;
}

// Noble gases heat the air towards this pressure instead of raising it without end.
constexpr float NobleHotAirLimit = 3.5f;

// The particle's momentum passes to the air of its cell; the cell's new velocity is returned for the acceleration.
// `heatsAir`: the element's HotAir is not zero.
inline void ExchangeWithAir(Simulation& sim, const ParticleStep& step, bool heatsAir, float& airX, float& airY)
{
    const ParticleRecord& p = sim.particles[step.i];
    const Element& e = sim.elementTable[step.t];
    float& velocityX = sim.velocityX[step.cy][step.cx];
    float& velocityY = sim.velocityY[step.cy][step.cx];
    airX = velocityX * e.AirLoss + e.AirDrag * p.vx;
    airY = velocityY * e.AirLoss + e.AirDrag * p.vy;
    velocityX = airX;
    velocityY = airY;
    if (!heatsAir)
        return;
    const bool noble = step.t == ElementId::NBLE || step.t == ElementId::GAS;
    const int cells[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& cell : cells) {
        float& pressure = sim.pressure[step.cy + cell[1]][step.cx + cell[0]];
        if (!noble)
            pressure += e.HotAir;
        else if (pressure < NobleHotAirLimit)
            pressure += (NobleHotAirLimit - pressure) * e.HotAir;
    }
}

constexpr float RandomUnit = 1.0f / 1073741824.0f; // 2^-30

// (airX, airY) is the velocity of the particle's cell after the exchange, which nothing has changed since.
// `diffuses`: the element's Diffusion is not zero.
inline void Accelerate(Simulation& sim, const ParticleStep& step, bool diffuses, float airX, float airY)
{
    ParticleRecord& p = sim.particles[step.i];
    const Element& e = sim.elementTable[step.t];
    float vx = p.vx;
    float vy = p.vy;
    if (step.t != ElementId::SPNG || !(p.flags & FlagPhotonDeco)) {
        vx *= e.Loss;
        vy *= e.Loss;
    }
    vx += e.Advection * airX + step.gx;
    vy += e.Advection * airY + step.gy;
    if (diffuses) {
        vx += e.Diffusion * (RandomInt() * RandomUnit - 1.0f);
        vy += e.Diffusion * (RandomInt() * RandomUnit - 1.0f);
    }
    p.vx = vx;
    p.vy = vy;
}

// Four map entries side by side, so that the counts over the 3 x 3 block are taken a row at a time.
using EntryLanes = int __attribute__((vector_size(16)));

inline EntryLanes LoadLanes(const int* from)
{
    EntryLanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

// -weight in the lanes of block row `row` that hold a neighbour, 0 in the others.
constexpr EntryLanes NeighbourLanes(int row, int weight)
{
    return EntryLanes{-weight * IsNeighbourInBlock(row, 0), -weight * IsNeighbourInBlock(row, 1),
                      -weight * IsNeighbourInBlock(row, 2), -weight * IsNeighbourInBlock(row, 3)};
}

// The neighbour counts of the behaviour contract. Each of the three rows is read as four entries from the column
// left of the particle (the fourth lies inside the field, since the particle is at least four pixels from its
// edge), of which the first three above and below and the outer two of its own row are the neighbours; the rows
// are kept for the heat stage, which reads them in NeighbourRow and NeighbourColumn's order. An empty entry's type
// part is 0, which no live particle has, so "empty or of another element" is just "of another type part".
inline void CountNeighbours(const Simulation& sim, ParticleStep& step)
{
    const EntryLanes a = LoadLanes(&sim.particleMap[step.py - 1][step.px - 1]);
    const EntryLanes r = LoadLanes(&sim.particleMap[step.py][step.px - 1]);
    const EntryLanes b = LoadLanes(&sim.particleMap[step.py + 1][step.px - 1]);
    std::memcpy(step.rows[0], &a, sizeof a);
    std::memcpy(step.rows[1], &r, sizeof r);
    std::memcpy(step.rows[2], &b, sizeof b);

    // A counted lane is -1; the empty ones count in the low four bits of the total, the others above them.
    constexpr EntryLanes Above = NeighbourLanes(0, 1), Own = NeighbourLanes(1, 1), Below = NeighbourLanes(2, 1);
    constexpr EntryLanes AboveOther = NeighbourLanes(0, 16), OwnOther = NeighbourLanes(1, 16),
                         BelowOther = NeighbourLanes(2, 16);
    const int t = step.t;
    const EntryLanes counts = ((a == 0) & Above) + ((r == 0) & Own) + ((b == 0) & Below) +
                              (((a & MapTypeMask) != t) & AboveOther) + (((r & MapTypeMask) != t) & OwnOther) +
                              (((b & MapTypeMask) != t) & BelowOther);
    __m128i sum = reinterpret_cast<__m128i>(counts);
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(1, 0, 3, 2)));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(2, 3, 0, 1)));
    const int total = -_mm_cvtsi128_si32(sum);
    step.emptyNeighbours = total & 15;
    step.otherNeighbours = total >> 4;
}

} // namespace LoopStages
