#pragma once

#include "elements/Element.h"

class Element_NTCT : public Element
{
public:
    Element_NTCT();

    // Cools towards room temperature and carries the recipe; sparks on NTCT and PTCT run it on themselves.
    static int Behaviour(const ParticleUpdate& self);
};
