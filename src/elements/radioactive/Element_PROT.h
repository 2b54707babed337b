#pragma once

#include "elements/Element.h"

class Simulation;

class Element_PROT : public Element
{
public:
    Element_PROT();

    // 1 when the proton is gone.
    static int Behaviour(const ParticleUpdate& self);
    // life / 50 particles of the element at one pixel (at least 1, at most 340), at the given temperature, with a
    // matching drop in pressure. Stops early when the particle array is full.
    static void ReleaseFusion(Simulation& sim, int life, int x, int y, float temperature, int element);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
