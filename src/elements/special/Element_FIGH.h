#pragma once

#include "elements/Element.h"

class Element_FIGH : public Element
{
public:
    Element_FIGH();

    // Steers the fighter, then runs the stick-figure physics for it. 1 when the fighter was removed.
    static int Behaviour(const ParticleUpdate& self);
};
