/*
 * Declares uranium, which multiplies its own temperature while the air pressure is positive.
 */
#pragma once

#include "elements/Element.h"

class Element_URAN : public Element
{
public:
    Element_URAN();

    static int Behaviour(const ParticleUpdate& self);
};
