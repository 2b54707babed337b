/*
 * Declares coal, whose Behaviour also runs for BCOL and branches on the particle's type to tell
 * them apart.
 */
#pragma once

#include "elements/Element.h"

class Element_COAL : public Element
{
public:
    Element_COAL();

    // Shared by coal and broken coal.
    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
