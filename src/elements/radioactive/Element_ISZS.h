#pragma once

#include "elements/Element.h"

class Element_ISZS : public Element
{
public:
    Element_ISZS();

    // Always 0, also after the particle has turned into light.
    static int Behaviour(const ParticleUpdate& self);
};
