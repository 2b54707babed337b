/*
 * Declares an element whose static behaviour and appearance functions receive their particle
 * through the arguments.
 */
#pragma once

#include "elements/Element.h"

class Element_SPNG : public Element
{
public:
    Element_SPNG();

    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
