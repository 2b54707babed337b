/*
 * Declares an element with one static behaviour and no state of its own.
 */
#pragma once

#include "elements/Element.h"

class Element_BTRY : public Element
{
public:
    Element_BTRY();

    static int Behaviour(const ParticleUpdate& self);
};
