/*
 * Declares an element whose update hook feeds the gravity mass map.
 */
#pragma once

#include "elements/Element.h"

class Element_NBHL : public Element
{
public:
    Element_NBHL();

    static int Behaviour(const ParticleUpdate& self);
};
