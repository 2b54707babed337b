/*
 * Declares the draining element, whose own rule only tries a recipe.
 */
#pragma once

#include "elements/Element.h"

class Element_VOID : public Element
{
public:
    Element_VOID();

    static int Behaviour(const ParticleUpdate& self);
};
