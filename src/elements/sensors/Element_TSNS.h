/*
 * Declares the temperature sensor; Behaviour carries state between frames in life.
 */
#pragma once

#include "elements/Element.h"

class Element_TSNS : public Element
{
public:
    Element_TSNS();

    static int Behaviour(const ParticleUpdate& self);
};
