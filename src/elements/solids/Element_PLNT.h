/*
 * Declares plant: Behaviour updates the particle and records its peak heat in tmp2, which
 * Appearance reads to brown it.
 */
#pragma once

#include "elements/Element.h"

class Element_PLNT : public Element
{
public:
    Element_PLNT();

    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
