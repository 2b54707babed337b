#pragma once

#include "elements/ElementIds.h"
#include "rendering/BandWorkers.h"
#include "rendering/Renderer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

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
