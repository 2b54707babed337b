/*
 * Declares the photon's two callbacks, which the constructor stores as function pointers for its
 * element.
 */
#pragma once

#include "elements/Element.h"

class Element_PHOT : public Element
{
public:
    Element_PHOT();

    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
