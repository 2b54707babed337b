#pragma once

#include "base/Numbers.h"
#include "base/Random.h"
#include "particles/NeighbourOrder.h"
#include "particles/Simulation.h"

// The vocabulary element behaviours are written in. A behaviour receives one ParticleUpdate: the particle, its
// pixel and its neighbour counts. Scans visit their pixels in column order (columns left to right, each column top
// to bottom, the particle's own pixel skipped) and read the map when they reach a pixel, so a change made earlier
// in the scan is seen by the rest of it.

// The channel that portals and wireless transmitters tune to by temperature: one per 100 K from 73.15 K, 0 to 100.
// Computed in double and rounded to single precision before it is truncated, so that the channel edges fall where
// players have always found them.
inline int TemperatureChannel(float kelvin)
{
    constexpr int LastChannel = 100;
    const float channel = static_cast<float>((static_cast<double>(kelvin) - 73.15) * 0.01 + 1.0);
    const int whole = SaturateToInt(channel);
    return whole < 0 ? 0 : (whole > LastChannel ? LastChannel : whole);
}

// A temperature kept within what a particle may hold.
inline float LimitTemperature(float kelvin)
{
    return kelvin < 0 ? 0 : (kelvin > MaxTemperature ? MaxTemperature : kelvin);
}

// A pixel met by a scan, with what the map held there when the scan reached it.
struct Neighbour
{
    Simulation& sim;
    int x, y;   // the pixel
    int rx, ry; // its offset from the scanning particle
    int entry;  // the map entry, 0 when empty
    int type;   // element id of the entry, 0 when empty
    int index;  // particle index of the entry

    bool IsEmpty() const { return entry == 0; }
    ParticleRecord& Particle() const { return sim.particles[index]; }
    bool Has(int property) const { return sim.HasProperty(type, property); }

    // Keeps the slot and the other fields. False when the particle is gone instead (an element that is switched
    // off): its slot then links the free list and must not be written.
    bool ConvertTo(int newType) const
    {
        sim.ConvertParticle(index, x, y, newType);
        return newType != 0 && sim.particles[index].type == newType;
    }
    // A new particle of newType in the same slot, with its creation defaults.
    int RecreateAs(int newType) const { return sim.PlaceParticle(index, x, y, newType, -1); }
    void Remove() const { sim.RemoveParticle(index); }

    // A fresh spark's life: it waits one frame, then passes itself on while its life is 3 to 1.
    static constexpr int SparkLife = 4;
    // Turns the conductor into a spark that remembers it and becomes it again when its life runs out.
    void Spark() const
    {
        const int conductor = Particle().type;
        if (ConvertTo(ElementId::SPRK)) {
            Particle().ctype = conductor;
            Particle().life = SparkLife;
        }
    }

    float& Pressure() const { return sim.PressureAt(x, y); }
};

enum class ScanMap
{
    Particles,
    Photons,
};

// The pixels of a square of the given radius around (x, y), in column order.
class SquareScan
{
public:
    SquareScan(Simulation& sim, int x, int y, int radius, ScanMap map = ScanMap::Particles)
        : sim(sim), x(x), y(y), radius(radius), map(map == ScanMap::Photons ? sim.photonMap : sim.particleMap)
    {}

    class Iterator
    {
    public:
        Iterator(const SquareScan& scan, int rx, int ry) : scan(scan), rx(rx), ry(ry) {}

        Neighbour operator*() const
        {
            const int px = scan.x + rx;
            const int py = scan.y + ry;
            const int entry = scan.map[py][px];
            return Neighbour{scan.sim, px, py, rx, ry, entry, EntryType(entry), EntryIndex(entry)};
        }

        Iterator& operator++()
        {
            do {
                if (++ry > scan.radius) {
                    ry = -scan.radius;
                    ++rx;
                }
            } while (rx == 0 && ry == 0);
            return *this;
        }

        bool operator!=(const Iterator& other) const { return rx != other.rx || ry != other.ry; }

    private:
        const SquareScan& scan;
        int rx, ry;
    };

    Iterator begin() const { return Iterator(*this, -radius, -radius); }
    Iterator end() const { return Iterator(*this, radius + 1, -radius); }

private:
    Simulation& sim;
    int x, y, radius;
    const int (*map)[SimWidth];
};

// The eight pixels around (x, y), in the same column order as a square scan of radius 1. Nearly every behaviour
// walks them each frame, so the offsets come from a table rather than from the general square's stepping.
class EightNeighbours
{
public:
    EightNeighbours(Simulation& sim, int x, int y, ScanMap map = ScanMap::Particles)
        : sim(sim), x(x), y(y), map(map == ScanMap::Photons ? sim.photonMap : sim.particleMap)
    {}

    class Iterator
    {
    public:
        Iterator(const EightNeighbours& scan, int k) : scan(scan), k(k) {}

        Neighbour operator*() const
        {
            const int px = scan.x + Dx[k];
            const int py = scan.y + Dy[k];
            const int entry = scan.map[py][px];
            return Neighbour{scan.sim, px, py, Dx[k], Dy[k], entry, EntryType(entry), EntryIndex(entry)};
        }

        Iterator& operator++()
        {
            ++k;
            return *this;
        }

        bool operator!=(const Iterator& other) const { return k != other.k; }

    private:
        static constexpr const int (&Dx)[8] = NeighbourDx;
        static constexpr const int (&Dy)[8] = NeighbourDy;
        const EightNeighbours& scan;
        int k;
    };

    Iterator begin() const { return Iterator(*this, 0); }
    Iterator end() const { return Iterator(*this, 8); }

private:
    Simulation& sim;
    int x, y;
    const int (*map)[SimWidth];
};

// Whether a pixel holds a recipe's catalyst, an element (so never an empty pixel): only the particle map counts, so
// an energy particle is none.
inline bool HoldsCatalyst(const Neighbour& n, int catalyst)
{
    return n.type == catalyst;
}

class ParticleUpdate
{
public:
    Simulation& sim;
    int i;               // the particle's slot
    int x, y;            // its pixel at the start of its update
    int emptyNeighbours; // of the eight pixels around, those with an empty particle-map entry
    int otherNeighbours; // those empty or holding another element

    ParticleRecord& Particle() const { return sim.particles[i]; }
    int Type() const { return sim.particles[i].type; }
    const Element& Record() const { return sim.elementTable[sim.particles[i].type]; }

    // The eight pixels around, or a wider square, in column order.
    EightNeighbours Neighbours(ScanMap map = ScanMap::Particles) const { return EightNeighbours(sim, x, y, map); }
    SquareScan Around(int radius, ScanMap map = ScanMap::Particles) const { return SquareScan(sim, x, y, radius, map); }

    // The pixel at an offset, as a scan would meet it.
    Neighbour At(int rx, int ry, ScanMap map = ScanMap::Particles) const
    {
        const int entry = (map == ScanMap::Photons ? sim.photonMap : sim.particleMap)[y + ry][x + rx];
        return Neighbour{sim, x + rx, y + ry, rx, ry, entry, EntryType(entry), EntryIndex(entry)};
    }
    // The pixel at an offset as one map holds it, or as the other does where the first is empty.
    Neighbour OccupantAt(int rx, int ry, ScanMap first = ScanMap::Particles) const
    {
        const Neighbour found = At(rx, ry, first);
        if (!found.IsEmpty())
            return found;
        return At(rx, ry, first == ScanMap::Particles ? ScanMap::Photons : ScanMap::Particles);
    }

    // Keeps the slot and the other fields. False when the particle is gone instead, as for a neighbour.
    bool ConvertTo(int type) const
    {
        sim.ConvertParticle(i, x, y, type);
        return type != 0 && sim.particles[i].type == type;
    }
    // A new particle of the type in the same slot, with its creation defaults.
    int RecreateAs(int type) const { return sim.PlaceParticle(i, x, y, type, -1); }
    void Remove() const { sim.RemoveParticle(i); }

    // A new particle at a pixel; index -1 where the pixel allows one, -3 whatever is there.
    int Create(int px, int py, int type, int index = -1) const { return sim.PlaceParticle(index, px, py, type, -1); }
    // A new particle at the particle's own pixel, whatever is there, at the given temperature; its slot or -1.
    int Emit(int type, float kelvin) const
    {
        const int created = sim.PlaceParticle(-3, x, y, type, -1);
        if (created >= 0)
            sim.particles[created].temp = kelvin;
        return created;
    }
    // Whether what a placement of the type answered is a particle it made. Placing SPRK makes none: it answers the
    // conductor it sparked, whose fields are not a new particle's to set.
    static bool MadeNew(int placed, int type) { return placed >= 0 && type != ElementId::SPRK; }
    // A particle really made at a pixel where it allows one, or -1.
    int CreateNew(int px, int py, int type, int variant = -1) const
    {
        const int placed = sim.PlaceParticle(-1, px, py, type, variant);
        return MadeNew(placed, type) ? placed : -1;
    }

    // An insulator stands midway between the particle and the neighbour.
    bool InsulatedFrom(const Neighbour& n) const
    {
        return sim.TypeBetween(i, n.index, ElementId::INSL) == ElementId::INSL;
    }

    // The air of the particle's cell.
    float& Pressure() const { return sim.PressureAt(x, y); }
    float& VelocityX() const { return sim.VelocityXAt(x, y); }
    float& VelocityY() const { return sim.VelocityYAt(x, y); }
    float& AmbientHeat() const { return sim.AmbientHeatAt(x, y); }

    // The recipe, which needs the catalyst in all eight pixels around. Nearly always the first of them already rules
    // it out, which is asked here, inline, before the call.
    int TryCombination(int catalyst, int result, int secondResult = 0) const
    {
        if (!HoldsCatalyst(*Neighbours().begin(), catalyst))
            return 0;
        return Element::TryCombination(*this, catalyst, result, secondResult);
    }
};
