/*
 * Declares the switch element: a constructor for its settings and the two static functions it
 * registers.
 */
#pragma once

#include "elements/Element.h"

class Element_SWCH : public Element
{
public:
    Element_SWCH();

    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
