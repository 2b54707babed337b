/*
 * Declares the vacuum element, whose own behaviour is a single recipe.
 */
#pragma once

#include "elements/Element.h"

class Element_BHOL : public Element
{
public:
    Element_BHOL();

    static int Behaviour(const ParticleUpdate& self);
};
