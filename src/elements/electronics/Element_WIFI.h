/*
 * Declares the wireless transmitter: a constructor for its settings, an update function and a
 * colouring function.
 */
#pragma once

#include "elements/Element.h"

class Element_WIFI : public Element
{
public:
    Element_WIFI();

    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
