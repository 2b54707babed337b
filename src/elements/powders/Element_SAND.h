/*
 * Declares sand: a constructor and a static per-particle update.
 */
#pragma once

#include "elements/Element.h"

class Element_SAND : public Element
{
public:
    Element_SAND();

    static int Behaviour(const ParticleUpdate& self);
};
