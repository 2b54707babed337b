/*
 * Declares the stone element; its constructor hooks the static Behaviour into BehaviourFn.
 */
#pragma once

#include "elements/Element.h"

class Element_STNE : public Element
{
public:
    Element_STNE();

    static int Behaviour(const ParticleUpdate& self);
};
