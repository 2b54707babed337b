#pragma once

#include "elements/Element.h"

class Element_PLSM : public Element
{
public:
    Element_PLSM();

    // Plasma burns by the fire element's behaviour.
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
