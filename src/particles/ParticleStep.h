#pragma once

#include "elements/ElementIds.h"

// What the early stages of one particle's update work out and hand on to the later ones.
struct ParticleStep
{
    int i;
    int t;             // the particle's element; the changes of state may change it
    int px, py;        // its pixel when the update began
    int cx, cy;        // the cell of that pixel
    float gx, gy;      // the gravity acting on it this frame
    int neighbours[8]; // the particle-map entries around the pixel, in column order
    int emptyNeighbours;
    int otherNeighbours; // empty, or of another element
    bool changed;        // the element changed this frame, so the particle does not move
};

class Simulation;

// Which of the heat stage's rules can apply to each element, gathered once per particle step from the element
// table, so that a particle tests one byte for the rules its element has none of.
struct HeatRuleKinds
{
    unsigned char of[ElementId::TableSize];
};

void GatherHeatRuleKinds(const Simulation& sim, HeatRuleKinds& kinds);

// Heat exchange with the air and the neighbours, the changes of state it brings, sparks from powered walls and the
// pressure changes (Heat.cpp). False when the particle is gone and its update ends there.
bool ConductHeatAndChangeState(Simulation& sim, ParticleStep& step, const HeatRuleKinds& kinds);
