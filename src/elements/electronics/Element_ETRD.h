#pragma once

#include "elements/Element.h"

#include <vector>

class Simulation;

// One entry of the electrode search's offset table: a pixel offset and its Manhattan distance.
struct ElectrodeOffset
{
    int dx;
    int dy;
    int distance;
};

// The order of the offset table: nearer first.
bool CompareOffsetDistance(const ElectrodeOffset& a, const ElectrodeOffset& b);

class Element_ETRD : public Element
{
public:
    Element_ETRD();

    static int Behaviour(const ParticleUpdate& self);

    // The idle electrode (ETRD with life 0) nearest to particle i, never i itself, or -1 when there is none. The
    // first search of a frame counts the idle electrodes into the simulation, so that later ones can stop early.
    static int ClosestConductor(Simulation& sim, int i);

    // The offsets within Manhattan distance 12, nearest first; equal distances keep row order, then column order.
    static std::vector<ElectrodeOffset> BuildOffsetTable();
    // Built once, on first use, and never changed: every simulation on every thread shares it.
    static const std::vector<ElectrodeOffset>& offsetTable();
};
