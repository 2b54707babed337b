/*
 * Declares the element whose Behaviour stores an open flag in tmp that Appearance later draws
 * from.
 */
#pragma once

#include "elements/Element.h"

class Element_INVIS : public Element
{
public:
    Element_INVIS();

    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
