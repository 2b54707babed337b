#pragma once

#include "elements/Element.h"

class Element_SING : public Element
{
public:
    Element_SING();

    // 1 in the frame it bursts.
    static int Behaviour(const ParticleUpdate& self);
};
