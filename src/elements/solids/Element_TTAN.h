/*
 * Declares the metal whose particles can close their cell to air and heat.
 */
#pragma once

#include "elements/Element.h"

class Element_TTAN : public Element
{
public:
    Element_TTAN();

    static int Behaviour(const ParticleUpdate& self);
};
