/*
 * Declares an Element subclass with a constructor and a static per-particle Behaviour.
 */
#pragma once

#include "elements/Element.h"

class ParticleUpdate;

class Element_SHLD3 : public Element
{
public:
    Element_SHLD3();

    static int Behaviour(const ParticleUpdate& self);
};
