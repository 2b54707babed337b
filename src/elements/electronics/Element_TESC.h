/*
 * Declares the Tesla coil element, with its settings and update function.
 */
#pragma once

#include "elements/Element.h"

class Element_TESC : public Element
{
public:
    Element_TESC();

    static int Behaviour(const ParticleUpdate& self);
};
