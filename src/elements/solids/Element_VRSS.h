#pragma once

#include "elements/Element.h"

class Element_VRSS : public Element
{
public:
    Element_VRSS();

    // Behaves by the liquid virus's behaviour.
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
