/*
 * Declares the portal-out element; its update and look are static, so plain function pointers can
 * hold them.
 */
#pragma once

#include "elements/Element.h"

class ParticleUpdate;

class Element_PRTO : public Element
{
public:
    Element_PRTO();

    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
