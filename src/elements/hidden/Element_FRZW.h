/*
 * Declares freeze water, whose static Behaviour spreads it and freezes it.
 */
#pragma once

#include "elements/Element.h"

class Element_FRZW : public Element
{
public:
    Element_FRZW();

    static int Behaviour(const ParticleUpdate& self);
};
