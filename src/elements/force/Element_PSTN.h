#pragma once

#include "elements/Element.h"

#include <array>

class ParticleUpdate;
class Simulation;

// The cells of one line a piston scanned: the particle index in each, -1 for an empty cell.
constexpr int PistonCellCapacity = 611;
using PistonCells = std::array<int, PistonCellCapacity>;

class Element_PSTN : public Element
{
public:
    Element_PSTN();

    static int Behaviour(const ParticleUpdate& self);
    // Arm pixels are drawn darker than the body.
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);

    // Moves the line that starts at (x, y) along (dx, dy), pushing or, in retract mode, pulling; a block of frame
    // there moves as one piece. The distance actually moved.
    static int ShiftLine(Simulation& sim, int x, int y, int dx, int dy, int maxCount, int distance, bool retract,
                         int stopType, bool sticky, bool inFrame);
    // The room for a move along (dx, dy): the count of empty cells up to an obstacle, or the number of cells scanned
    // once enough room, or the length limit, was reached. Records what each scanned cell holds when asked to.
    static int MeasureRoom(Simulation& sim, int x, int y, int dx, int dy, int maxCount, int distance, bool retract,
                           int stopType, PistonCells* cells = nullptr);
};
