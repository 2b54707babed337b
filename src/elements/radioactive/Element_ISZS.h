#pragma once

#include "elements/Element.h"

class Element_ISZS : public Element
{
public:
    Element_ISZS();

    // Decays as the liquid does; always 0.
    static int Behaviour(const ParticleUpdate& self);
};
