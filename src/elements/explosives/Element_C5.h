/*
 * Declares the cold explosive, with its settings and update function.
 */
#pragma once

#include "elements/Element.h"

class Element_C5 : public Element
{
public:
    Element_C5();

    static int Behaviour(const ParticleUpdate& self);
};
