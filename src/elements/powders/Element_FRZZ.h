/*
 * Declares freeze powder: a constructor and a static per-particle update.
 */
#pragma once

#include "elements/Element.h"

class Element_FRZZ : public Element
{
public:
    Element_FRZZ();

    static int Behaviour(const ParticleUpdate& self);
};
