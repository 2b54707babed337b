#pragma once

#include "particles/ParticleStep.h"

class Simulation;

// A field of Game-of-Life cells is a field of particles that do almost nothing in the particle update: no gravity,
// no drift, no heat rules beyond conduction and cooling, and a recipe that needs eight electrodes around the cell.
// The update loop hands such cells to a short form of the same stages, with the same results and random draws.
enum class LifeCellUpdate
{
    Done,    // the cell's update is over
    Moves,   // the movement stage follows, with the step filled in
    General, // nothing was changed: the general stages must run (border, non-finite motion, walls)
};

// Whether LIFE's record and the settings let cells take the short form in this particle step.
bool LifeCellsTakeShortUpdate(const Simulation& sim, const HeatRuleKinds& kinds);

// The stages of the update of LIFE cell i up to its movement; `step` is filled in for Moves.
LifeCellUpdate UpdateLifeCell(Simulation& sim, int i, ParticleStep& step);
