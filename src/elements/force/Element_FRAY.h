/*
 * Declares an element with a constructor and a static per-particle update.
 */
#pragma once

#include "elements/Element.h"

class Element_FRAY : public Element
{
public:
    Element_FRAY();

    static int Behaviour(const ParticleUpdate& self);
};
