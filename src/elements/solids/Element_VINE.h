/*
 * Declares the solid that grows by one shoot and turns into plant itself.
 */
#pragma once

#include "elements/Element.h"

class Element_VINE : public Element
{
public:
    Element_VINE();

    static int Behaviour(const ParticleUpdate& self);
};
