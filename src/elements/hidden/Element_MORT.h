/*
 * Declares the steam train, whose static Behaviour makes its smoke.
 */
#pragma once

#include "elements/Element.h"

class Element_MORT : public Element
{
public:
    Element_MORT();

    static int Behaviour(const ParticleUpdate& self);
};
