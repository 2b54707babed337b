/*
 * Declares the MWAX element, with its setup constructor and static per-particle behaviour.
 */
#pragma once

#include "elements/Element.h"

class Element_MWAX : public Element
{
public:
    Element_MWAX();

    static int Behaviour(const ParticleUpdate& self);
};
