/*
 * Declares breakable metal, whose Behaviour counts strength down in tmp.
 */
#pragma once

#include "elements/Element.h"

class Element_BMTL : public Element
{
public:
    Element_BMTL();

    static int Behaviour(const ParticleUpdate& self);
};
