/*
 * Declares the MERC element, with its setup constructor and static per-particle behaviour.
 */
#pragma once

#include "elements/Element.h"

class Element_MERC : public Element
{
public:
    Element_MERC();

    static int Behaviour(const ParticleUpdate& self);
};
