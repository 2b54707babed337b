#pragma once

#include "elements/Element.h"

struct Neighbour;

class Element_ACID : public Element
{
public:
    Element_ACID();

    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);

    // One bite of an acid particle at a neighbour, which caustic gas takes too: by the neighbour's hardness, and
    // only while the acid is strong. A pane of glass between them shields the neighbour but still counts as a
    // bite. False when the acid failed to bite, which is when a weak acid gives out.
    static bool Dissolve(const ParticleUpdate& self, const Neighbour& neighbour);
};
