#pragma once

#include "elements/Element.h"

class Element_ACEL : public Element
{
public:
    Element_ACEL();

    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);

    // Multiplies the velocity of whatever moves on the four sides by the factor; tmp tells whether anything did.
    static void ScaleNeighbourMotion(const ParticleUpdate& self, float factor);
};
