/*
 * Pairs a constructor that describes the element with a static Behaviour working on one particle.
 */
#pragma once

#include "elements/Element.h"

class Element_GLAS : public Element
{
public:
    Element_GLAS();

    static int Behaviour(const ParticleUpdate& self);
};
