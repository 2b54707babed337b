/*
 * Declares broken electronics: a constructor and a static per-particle update.
 */
#pragma once

#include "elements/Element.h"

class Element_BREC : public Element
{
public:
    Element_BREC();

    static int Behaviour(const ParticleUpdate& self);
};
