/*
 * Fills particles and air cells with random and extreme values, then checks that a simulation
 * still holds together. The scramblers draw everything from the FieldFiller passed in, so the
 * order of the draws decides which field gets which value. The checks rebuild the maps first, then
 * compare maps and particles in both directions: each entry must name a matching particle, and
 * each particle on the field must have an entry at its pixel.
 */
#include "support/SimulationChecks.h"

#include "base/Numbers.h"
#include "elements/Element.h"
#include "elements/ElementIds.h"
#include "particles/Simulation.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();
// Beyond this many faults of one kind a check stops reporting, so that one broken map does not flood the log.
constexpr int ReportedFaults = 5;

} // namespace

int FieldFiller::Int()
{
    static constexpr int extremes[] = {INT_MIN, INT_MIN + 1, -1000000, -256, -2,  -1,      0,           1,
                                       2,       99,          100,      255,  256, 1000000, INT_MAX - 1, INT_MAX};
    // About 30% of the values are extremes. The second draw splits the remaining 70% evenly
    // between any bit pattern and small numbers from -20 to 279.
    if (Percent() < 30)
        return extremes[Below(std::size(extremes))];
    if (Percent() < 50)
        return static_cast<int>(engine());
    return Below(300) - 20;
}

float FieldFiller::Float(float low, float high)
{
    // These ignore low and high, which bound only the ordinary draw below, so a caller may get NaN
    // or an infinity for any range.
    static constexpr float extremes[] = {
        NaN, Infinity, -Infinity, 1e30f, -1e30f, 3e9f, -3e9f, std::numeric_limits<float>::denorm_min(), -0.0f};
    if (Percent() < 8)
        return extremes[Below(std::size(extremes))];
    return std::uniform_real_distribution<float>(low, high)(engine);
}

void Scramble(ParticleRecord& p, FieldFiller& fill)
{
    // The type is drawn without asking whether an element has that number, and 0 leaves the slot
    // reading as empty.
    p.type = fill.Below(256);
    p.life = fill.Int();
    p.ctype = fill.Int();
    p.tmp = fill.Int();
    p.tmp2 = fill.Int();
    p.x = fill.Float(-10, SimWidth + 10);
    p.y = fill.Float(-10, SimHeight + 10);
    p.vx = fill.Float(-30, 30);
    p.vy = fill.Float(-30, 30);
    p.temp = fill.Float(-100, 12000);
    p.pavg0 = fill.Float(-300, 300);
    p.pavg1 = fill.Float(-300, 300);
    p.flags = fill.Bits();
    p.dcolour = fill.Bits();
}

void ScrambleCells(Simulation& sim, FieldFiller& fill)
{
    for (int cy = 0; cy < CellRows; ++cy)
        for (int cx = 0; cx < CellColumns; ++cx) {
            // Each field has its own draw, so a cell may get several odd values or none, and most
            // cells keep what they had.
            if (fill.Percent() < 3)
                sim.pressure[cy][cx] = fill.Float(-300, 300);
            if (fill.Percent() < 3)
                sim.velocityX[cy][cx] = fill.Float(-300, 300);
            if (fill.Percent() < 3)
                sim.velocityY[cy][cx] = fill.Float(-300, 300);
            if (fill.Percent() < 3)
                sim.ambientHeat[cy][cx] = fill.Float(-100, 12000);
            if (fill.Percent() < 2)
                sim.wallMap[cy][cx] = static_cast<unsigned char>(fill.Below(WallId::Count));
            if (fill.Percent() < 2)
                sim.powerMap[cy][cx] = static_cast<unsigned char>(fill.Below(256));
        }
}

void ExpectMapsAgreeWithParticles(const Simulation& sim)
{
    int faults = 0;
    for (int y = 0; y < SimHeight; ++y)
        for (int x = 0; x < SimWidth; ++x)
            for (const int entry : {sim.particleMap[y][x], sim.photonMap[y][x]}) {
                if (!entry)
                    continue;
                const int i = EntryIndex(entry);
                // The range test comes first because the later terms index the particle array with
                // i.
                const bool sound = i >= 0 && i < MaxParticles && sim.particles[i].type == EntryType(entry) &&
                                   PixelOf(sim.particles[i].x) == x && PixelOf(sim.particles[i].y) == y;
                // The count rises only for a bad entry, and the first five, counted 0 to 4, are
                // reported.
                if (!sound && faults++ < ReportedFaults)
                    ADD_FAILURE() << "map entry " << entry << " at (" << x << ", " << y << ")";
            }
}

void ExpectSimulationSound(Simulation& sim)
{
    // A failed ASSERT returns from this function, so the loops below never run with an index
    // beyond the array. The value -1 stands for no slot in use.
    ASSERT_GE(sim.lastParticleIndex, -1);
    ASSERT_LT(sim.lastParticleIndex, MaxParticles);
    // Particles may have changed since the maps were last built, so the check judges fresh maps.
    // This changes the simulation, which is why it is not taken as const.
    sim.RebuildMaps(false);
    ExpectMapsAgreeWithParticles(sim);

    int live = 0;
    // The three slot checks below share this count, so together they report at most five faults.
    int faults = 0;
    for (int i = 0; i <= sim.lastParticleIndex; ++i) {
        const ParticleRecord& p = sim.particles[i];
        if (p.type == 0)
            continue;
        // Counted before the type is judged, so a slot with a bad type still takes part in the
        // comparison with liveParticleCount.
        live++;
        if (p.type < 0 || p.type >= ElementId::TableSize || !sim.elementTable[p.type].Available) {
            if (faults++ < ReportedFaults)
                ADD_FAILURE() << "slot " << i << " holds type " << p.type;
            continue;
        }
        if (std::isnan(p.temp) && faults++ < ReportedFaults)
            ADD_FAILURE() << "slot " << i << " (" << sim.elementTable[p.type].Name << ") has no temperature";
        const int x = PixelOf(p.x);
        const int y = PixelOf(p.y);
        // A particle off the field has no map cell to be found in, so it is excused from the map
        // check but stays in the live count.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !InsideField(x, y))
            continue;
        const bool energy = sim.elementTable[p.type].Properties & ElemEnergy;
        // Any entry will do, not just this slot's: several particles can share a pixel, while the
        // map holds one entry for it.
        if (!(energy ? sim.photonMap[y][x] : sim.particleMap[y][x]) && faults++ < ReportedFaults)
            ADD_FAILURE() << "slot " << i << " (" << sim.elementTable[p.type].Name << ") at (" << x << ", " << y
                          << ") is missing from its map";
    }
    EXPECT_EQ(sim.liveParticleCount, live);

    // Only NaN fails here; infinite or huge air values pass.
    int airFaults = 0;
    for (int cy = 0; cy < CellRows; ++cy)
        for (int cx = 0; cx < CellColumns; ++cx)
            for (const float value :
                 {sim.pressure[cy][cx], sim.velocityX[cy][cx], sim.velocityY[cy][cx], sim.ambientHeat[cy][cx]})
                if (std::isnan(value) && airFaults++ < ReportedFaults)
                    ADD_FAILURE() << "air cell (" << cx << ", " << cy << ") holds NaN";
}
