/*
 * Declares an element with one static behaviour that works from a ParticleUpdate.
 */
#pragma once

#include "elements/Element.h"

class Element_ARAY : public Element
{
public:
    Element_ARAY();

    static int Behaviour(const ParticleUpdate& self);
};
