/*
 * Declares an element that adds its own cooling and a recipe.
 */
#pragma once

#include "elements/Element.h"

class Element_PTCT : public Element
{
public:
    Element_PTCT();

    static int Behaviour(const ParticleUpdate& self);
};
