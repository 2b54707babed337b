/*
 * Declares the delay element; both functions are static because the countdown lives in each
 * particle's life.
 */
#pragma once

#include "elements/Element.h"

class Element_DLAY : public Element
{
public:
    Element_DLAY();

    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
