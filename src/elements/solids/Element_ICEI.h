/*
 * Declares ice, whose Behaviour covers the melting that its constructor marks HandledInCode.
 */
#pragma once

#include "elements/Element.h"

class Element_ICEI : public Element
{
public:
    Element_ICEI();

    static int Behaviour(const ParticleUpdate& self);
};
