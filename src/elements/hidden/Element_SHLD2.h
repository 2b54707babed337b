/*
 * Declares the second shield level, whose static Behaviour handles its reactions.
 */
#pragma once

#include "elements/Element.h"

class ParticleUpdate;

class Element_SHLD2 : public Element
{
public:
    Element_SHLD2();

    static int Behaviour(const ParticleUpdate& self);
};
