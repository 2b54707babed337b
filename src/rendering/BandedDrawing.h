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
    // Per band, in slot order, the particles whose drawing reaches its rows: a slot index, or with PreparedBit set
    // an index into `prepared`.
    std::vector<std::vector<uint32_t>> lists;
    // The particles whose looks were settled on the calling thread, in slot order.
    std::vector<ParticleDraw> prepared;
    // Per element this frame: its look is cached and stays within a few pixels of the particle, so any band may
    // settle it; and how far, in rows, its drawing reaches.
    std::array<bool, ElementId::TableSize> bandable{};
    std::array<int, ElementId::TableSize> reach{};

    static constexpr uint32_t PreparedBit = 0x80000000u;
};
