/*
 * Declares the pressure sensor, whose static Behaviour sparks conductors around it.
 */
#pragma once

#include "elements/Element.h"

class Element_PSNS : public Element
{
public:
    Element_PSNS();

    static int Behaviour(const ParticleUpdate& self);
};
