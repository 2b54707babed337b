/*
 * Declares an element that has its own behaviour function for each particle.
 */
#pragma once

#include "elements/Element.h"

class Element_FWRK : public Element
{
public:
    Element_FWRK();

    static int Behaviour(const ParticleUpdate& self);
};
