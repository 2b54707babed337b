/*
 * Declares an element whose constructor hooks up its own static drawing function.
 */
#pragma once

#include "elements/Element.h"

class Element_FRME : public Element
{
public:
    Element_FRME();

    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
