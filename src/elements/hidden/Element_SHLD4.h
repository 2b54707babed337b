/*
 * Declares an Element subclass whose Behaviour is installed by its constructor.
 */
#pragma once

#include "elements/Element.h"

class ParticleUpdate;

class Element_SHLD4 : public Element
{
public:
    Element_SHLD4();

    static int Behaviour(const ParticleUpdate& self);
};
