/*
 * Declares the TNT element, with its settings and update function.
 */
#pragma once

#include "elements/Element.h"

class Element_BANG : public Element
{
public:
    Element_BANG();

    static int Behaviour(const ParticleUpdate& self);
};
