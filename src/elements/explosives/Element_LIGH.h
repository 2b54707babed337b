#pragma once

#include "elements/Element.h"

class Simulation;

class Element_LIGH : public Element
{
public:
    Element_LIGH();

    // 1 always: a bolt never moves.
    static int Behaviour(const ParticleUpdate& self);

    // A straight segment of new bolt particles from (x1, y1) to (x2, y2), the last of which grows on.
    static void DrawSegment(Simulation& sim, int x1, int y1, int x2, int y2, int temp, int life, int tmp, int tmp2);
    // 0 go on, 1 the segment stops here.
    static int CreateSegmentPoint(Simulation& sim, int x, int y, int temp, int life, int tmp, int tmp2, bool last);
    // A segment of any element; the result that stopped it, or that of its last point.
    static int DrawLineOfType(Simulation& sim, int x1, int y1, int x2, int y2, int element, int temp, int life, int tmp,
                              int tmp2);
    static int CreatePointOfType(Simulation& sim, int x, int y, int element, int temp, int life, int tmp, int tmp2,
                                 bool last);
    // The closest live particle to particle i by the sum of the axis distances, ignoring energy particles and
    // lightning itself; maxDistance -1 searches the whole field. -1 when there is none.
    static int NearestParticle(Simulation& sim, int i, int maxDistance);
    // The first particle of the element in the square of radius 2 around particle i; -1 when there is none.
    static int FindNeighbourOfType(Simulation& sim, int i, int element);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
