/*
 * Declares the converter, which recreates its neighbours as one target element.
 */
#pragma once

#include "elements/Element.h"

class Element_CONV : public Element
{
public:
    Element_CONV();

    static int Behaviour(const ParticleUpdate& self);
};
