#pragma once

#include "base/WorkerThreads.h"
#include "elements/ElementIds.h"
#include "rendering/Renderer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <type_traits>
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

// A particle whose look a band settles: its slot, its pixel and what of its record the look needs, which is also
// all that an appearance function called in the band may read.
struct Renderer::BandedParticle
{
    uint32_t index;
    int x, y;
    int type;
    float temp;
    int life;
    unsigned dcolour;
    int ctype;
    int tmp;
    int tmp2;
    float vx, vy;
    unsigned flags;
    // Where the look's random numbers begin among those its share's looks draw.
    uint32_t firstDraw;
};

// A list that one of the drawing's threads fills and others read, every frame. It is written with streaming stores:
// ordinary stores would first have to fetch each line back from the readers' caches. Entries are copied a 32-bit
// word at a time, as they were stored.
template <typename Entry> class Renderer::StreamedList
{
    static_assert(sizeof(Entry) % sizeof(int) == 0 && std::is_trivially_copyable_v<Entry>,
                  "entries are whole 32-bit words");

public:
    void Clear() { count = 0; }
    void Append(const Entry& entry)
    {
        if (count == entries.size())
            entries.resize(std::max<size_t>(entries.size() * 2, 1024));
        int words[sizeof(Entry) / sizeof(int)];
        std::memcpy(words, &entry, sizeof words);
        auto* target = reinterpret_cast<int*>(&entries[count++]);
        for (size_t k = 0; k < std::size(words); k++)
            _mm_stream_si32(target + k, words[k]);
    }
    // Makes the calling thread's streamed entries visible before its lists are handed on.
    static void Publish() { _mm_sfence(); }
    size_t size() const { return count; }
    const Entry& operator[](size_t k) const { return entries[k]; }
    const Entry* begin() const { return entries.data(); }
    const Entry* end() const { return entries.data() + count; }

private:
    std::vector<Entry> entries;
    size_t count = 0;
};

// What the sorting into bands finds in one share of the slots.
struct Renderer::SortedShare
{
    // Per band, in slot order, the particles with a cached look whose drawing reaches the band's rows.
    std::vector<StreamedList<BandedParticle>> byBand;
    // The particles whose looks are settled on the calling thread, in slot order.
    std::vector<uint32_t> unsettled;
    // How many random numbers the looks made in the bands draw, in slot order.
    uint32_t lookDraws = 0;
    // The share met a cached look that reaches far, or more looks to settle than are kept, and stopped there.
    bool stopped = false;
};

// What drawing the particles in bands keeps from frame to frame: the helpers and the lists, whose room is reused.
struct Renderer::BandedDrawing
{
    std::unique_ptr<WorkerThreads> workers; // a helper for each band but the first, which the calling thread draws
    std::vector<SortedShare> shares;        // the shares of the slots, in slot order
    // The particles whose looks were settled on the calling thread, in slot order, and per band the indices into
    // it of those whose drawing reaches the band's rows.
    StreamedList<ParticleDraw> prepared;
    std::vector<StreamedList<uint32_t>> settledByBand;
    // The random numbers of the looks made in the bands, drawn on the calling thread in slot order, and where each
    // share's begin among them.
    std::vector<int> drawnAhead;
    std::vector<size_t> firstDrawOfShare;
    // Per element this frame: its look is cached, or made in the band from the copied fields, and stays within a
    // few pixels of the particle, so any band may settle it; its look is made in the band; that look draws random
    // numbers; its look is cached and reaches far; how far, in rows, its drawing reaches; and whether a photon hides
    // it.
    std::array<bool, ElementId::TableSize> bandable{};
    std::array<bool, ElementId::TableSize> madeInBand{};
    std::array<bool, ElementId::TableSize> drawsInBand{};
    std::array<bool, ElementId::TableSize> reachesFar{};
    std::array<bool, ElementId::TableSize> hiddenUnderPhotons{};
    std::array<int, ElementId::TableSize> reach{};
};
