#pragma once

#include "elements/ElementIds.h"
#include "rendering/BandWorkers.h"
#include "rendering/Renderer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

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

// What drawing the particles in bands keeps from frame to frame: the helpers and the lists, whose room is reused.
struct Renderer::BandedDrawing
{
    std::unique_ptr<BandWorkers> workers;
    // Per run of slots and band ([run * bands + band]), in slot order, the slots of particles with a cached look
    // whose drawing reaches the band's rows.
    std::vector<std::vector<uint32_t>> sorted;
    // Per run of slots, the particles whose looks are settled on the calling thread.
    std::vector<std::vector<uint32_t>> unsettled;
    // The particles whose looks were settled on the calling thread, in slot order, and per band the indices into
    // it of those whose drawing reaches the band's rows.
    std::vector<ParticleDraw> prepared;
    std::vector<std::vector<uint32_t>> settledByBand;
    // Per element this frame: its look is cached and stays within a few pixels of the particle, so any band may
    // settle it; and how far, in rows, its drawing reaches.
    std::array<bool, ElementId::TableSize> bandable{};
    std::array<int, ElementId::TableSize> reach{};
};
