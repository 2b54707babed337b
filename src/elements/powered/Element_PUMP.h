/*
 * Declares the pressure pump; its static functions work on the particle record and pressure map,
 * not on members.
 */
#pragma once

#include "elements/Element.h"

class Element_PUMP : public Element
{
public:
    Element_PUMP();

    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
