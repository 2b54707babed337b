#pragma once

#include "elements/Element.h"

class Simulation;

class Element_NEUT : public Element
{
public:
    Element_NEUT();

    // 1 when titanium absorbed the neutron.
    static int Behaviour(const ParticleUpdate& self);

    // value / 50 particles of the element at one pixel (at least 1, at most 340), at the given temperature, with a
    // matching rise in pressure. Stops early when the particle array is full. Always 0.
    static int CreateBurst(Simulation& sim, int value, int x, int y, float temperature, int element);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
