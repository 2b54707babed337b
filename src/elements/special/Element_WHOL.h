/*
 * Declares the vent element, whose own rule only tries a recipe.
 */
#pragma once

#include "elements/Element.h"

class Element_WHOL : public Element
{
public:
    Element_WHOL();

    static int Behaviour(const ParticleUpdate& self);
};
