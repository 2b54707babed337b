#pragma once

#include "elements/ElementIds.h"
#include "rendering/BandWorkers.h"
#include "rendering/Renderer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include <emmintrin.h>

// How the view's rows are shared among the bands. Band rows are whole cell rows, so that a fire-plane cell is fed by
// one band only; the last band takes the margin under the simulation area, where patterns at the bottom edge fall.
struct Renderer::BandLayout
{
    explicit BandLayout(int bands) : bands(bands), bandRows((SimAreaHeight / bands + CELL - 1) / CELL * CELL) {}
    int BandOf(int row) const { return std::min(std::max(row, 0) / bandRows, bands - 1); }
    RowSpan RowsOf(int band) const
    {
        return {band * bandRows, band == bands - 1 ? CanvasHeight : (band + 1) * bandRows};
    }

    int bands;
    int bandRows;
};

// A particle whose cached look a band settles: its slot, its pixel and what of its record the look needs.
struct Renderer::BandedParticle
{
    uint32_t index;
    int16_t x, y;
    int type;
    float temp;
    int life;
    unsigned dcolour;
};

// A band's particles for this frame. The frame's thread writes them with streaming stores: the helpers read the
// list every frame, and ordinary stores would first have to fetch each line back from the helpers' caches.
class Renderer::BandList
{
    static_assert(sizeof(BandedParticle) == 24, "a banded particle is three 64-bit words");

public:
    void Clear() { count = 0; }
    void Append(uint32_t index, int x, int y, const ParticleRecord& particle)
    {
        if (count == entries.size())
            entries.resize(std::max<size_t>(entries.size() * 2, 4096));
        // The words are put together in registers, in the layout of BandedParticle.
        const auto low = [](uint32_t value) { return static_cast<uint64_t>(value); };
        const auto high = [](uint32_t value) { return static_cast<uint64_t>(value) << 32; };
        uint32_t temp;
        std::memcpy(&temp, &particle.temp, sizeof temp);
        const uint64_t words[] = {
            low(index) | high((static_cast<uint32_t>(y) << 16) | (static_cast<uint32_t>(x) & 0xFFFF)),
            low(static_cast<uint32_t>(particle.type)) | high(temp),
            low(static_cast<uint32_t>(particle.life)) | high(particle.dcolour)};
        auto* target = reinterpret_cast<long long*>(&entries[count++]);
        for (size_t k = 0; k < std::size(words); k++)
            _mm_stream_si64(target + k, static_cast<long long>(words[k]));
    }
    // Makes the streamed entries visible before the lists are handed to the helpers.
    static void Publish() { _mm_sfence(); }
    const BandedParticle* begin() const { return entries.data(); }
    const BandedParticle* end() const { return entries.data() + count; }

private:
    std::vector<BandedParticle> entries;
    size_t count = 0;
};

// What drawing the particles in bands keeps from frame to frame: the helpers and the lists, whose room is reused.
struct Renderer::BandedDrawing
{
    std::unique_ptr<BandWorkers> workers;
    // Per band, in slot order, the particles with a cached look whose drawing reaches the band's rows.
    std::vector<BandList> sorted;
    // The particles whose looks are settled on the calling thread, in slot order.
    std::vector<uint32_t> unsettled;
    // The particles whose looks were settled on the calling thread, in slot order, and per band the indices into
    // it of those whose drawing reaches the band's rows.
    std::vector<ParticleDraw> prepared;
    std::vector<std::vector<uint32_t>> settledByBand;
    // Per element this frame: its look is cached and stays within a few pixels of the particle, so any band may
    // settle it; its look is cached and reaches far; how far, in rows, its drawing reaches; and whether a photon
    // hides it.
    std::array<bool, ElementId::TableSize> bandable{};
    std::array<bool, ElementId::TableSize> reachesFar{};
    std::array<bool, ElementId::TableSize> hiddenUnderPhotons{};
    std::array<int, ElementId::TableSize> reach{};
};
