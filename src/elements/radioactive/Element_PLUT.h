/*
 * Declares plutonium's element type with its one update callback.
 */
#pragma once

#include "elements/Element.h"

class Element_PLUT : public Element
{
public:
    Element_PLUT();

    static int Behaviour(const ParticleUpdate& self);
};
