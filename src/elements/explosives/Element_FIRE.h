#pragma once

#include "elements/Element.h"

class Element_FIRE : public Element
{
public:
    Element_FIRE();

    // The burning rules. Run for FIRE and PLSM, and by LAVA, NEUT, PHOT and SPRK on their own particle; the
    // particle's type on entry picks the rules for the whole call. Always 0.
    static int Behaviour(const ParticleUpdate& self);
    // The older heat rules of legacy mode: melting, thawing and quenching. 1 when the burning particle was removed
    // or turned to stone and the call ended there.
    static int LegacyBurn(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
