/*
 * Gas element that moves nearby air pressure towards a temperature-based limit.
 */
#pragma once

#include "elements/Element.h"

class Element_BOYL : public Element
{
public:
    Element_BOYL();

    static int Behaviour(const ParticleUpdate& self);
};
