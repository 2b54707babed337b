#pragma once

#include "elements/Element.h"

class Element_EXOT : public Element
{
public:
    Element_EXOT();

    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
    // How many random numbers a particle's look draws.
    static int AppearanceDraws(const ParticleRecord& particle);
};
