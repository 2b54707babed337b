#pragma once

#include "elements/Element.h"

class Element_BIZR : public Element
{
public:
    Element_BIZR();

    // Also the functions of the bizarre gas and solid.
    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
