/*
 * Declares iron, whose constructor registers the static Behaviour that rusts it.
 */
#pragma once

#include "elements/Element.h"

class Element_IRON : public Element
{
public:
    Element_IRON();

    static int Behaviour(const ParticleUpdate& self);
};
