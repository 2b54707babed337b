/*
 * Declares the clone that works without power and does not break under pressure.
 */
#pragma once

#include "elements/Element.h"

class Element_CLNE : public Element
{
public:
    Element_CLNE();

    static int Behaviour(const ParticleUpdate& self);
};
