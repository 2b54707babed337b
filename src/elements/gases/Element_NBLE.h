/*
 * Declares noble gas, whose static Behaviour the constructor stores as BehaviourFn.
 */
#pragma once

#include "elements/Element.h"

class Element_NBLE : public Element
{
public:
    Element_NBLE();

    static int Behaviour(const ParticleUpdate& self);
};
