/*
 * Declares broken metal: a constructor and a static per-particle update.
 */
#pragma once

#include "elements/Element.h"

class Element_BRMT : public Element
{
public:
    Element_BRMT();

    static int Behaviour(const ParticleUpdate& self);
};
