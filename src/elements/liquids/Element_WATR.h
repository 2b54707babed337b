/*
 * Declares water: a constructor for its properties and a static per-particle update.
 */
#pragma once

#include "elements/Element.h"

class Element_WATR : public Element
{
public:
    Element_WATR();

    static int Behaviour(const ParticleUpdate& self);
};
