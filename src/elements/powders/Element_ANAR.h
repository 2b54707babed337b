/*
 * Declares anti-air: a constructor for its properties and a static per-particle update.
 */
#pragma once

#include "elements/Element.h"

class Element_ANAR : public Element
{
public:
    Element_ANAR();

    static int Behaviour(const ParticleUpdate& self);
};
