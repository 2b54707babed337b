#pragma once

#include "elements/Element.h"

class Simulation;

class Element_SPRK : public Element
{
public:
    Element_SPRK();

    // Runs the spark's life: burning, the conductor's own effects and passing the spark on. 1 only when the
    // spark was removed.
    static int Behaviour(const ParticleUpdate& self);
    // The conductors that batteries and sensors spark at rest: all but the water kinds, the semiconductors and the
    // insulated wire, which only sparks pass into.
    static bool SparkedBySource(const Simulation& sim, int type);

    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
