/*
 * Declares an element with a static appearance method that fills in a ParticleLook.
 */
#pragma once

#include "elements/Element.h"

class Element_BRAY : public Element
{
public:
    Element_BRAY();

    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
