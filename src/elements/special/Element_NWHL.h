/*
 * Declares an element whose update hook lowers the gravity mass map.
 */
#pragma once

#include "elements/Element.h"

class Element_NWHL : public Element
{
public:
    Element_NWHL();

    static int Behaviour(const ParticleUpdate& self);
};
