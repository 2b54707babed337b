#pragma once

#include "elements/Element.h"

class Element_VIRS : public Element
{
public:
    Element_VIRS();

    // Also the behaviour of the solid and gaseous viruses.
    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
