/*
 * Declares the yeast element; growth and death both happen in the static Behaviour.
 */
#pragma once

#include "elements/Element.h"

class Element_YEST : public Element
{
public:
    Element_YEST();

    static int Behaviour(const ParticleUpdate& self);
};
