/*
 * Declares steam, whose static Behaviour handles its reactions and extra cooling.
 */
#pragma once

#include "elements/Element.h"

class Element_WTRV : public Element
{
public:
    Element_WTRV();

    static int Behaviour(const ParticleUpdate& self);
};
