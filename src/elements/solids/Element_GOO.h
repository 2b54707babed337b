/*
 * Declares goo, whose static Behaviour handles both drifting and turning into plant.
 */
#pragma once

#include "elements/Element.h"

class Element_GOO : public Element
{
public:
    Element_GOO();

    static int Behaviour(const ParticleUpdate& self);
};
