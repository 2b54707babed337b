#pragma once

#include "elements/Element.h"

class Element_FIRW : public Element
{
public:
    Element_FIRW();

    static int Behaviour(const ParticleUpdate& self);
    // Forty sparks of one colour (0xRRGGBB) thrown out from the firework's pixel; the firework is removed.
    static void Burst(const ParticleUpdate& self, int colour);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
