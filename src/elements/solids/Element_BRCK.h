/*
 * Declares brick, with a Behaviour for its combination and an Appearance for the blue glow.
 */
#pragma once

#include "elements/Element.h"

class Element_BRCK : public Element
{
public:
    Element_BRCK();

    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
