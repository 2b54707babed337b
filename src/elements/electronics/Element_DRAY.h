#pragma once

#include "elements/Element.h"

class Element_DRAY : public Element
{
public:
    Element_DRAY();

    static int Behaviour(const ParticleUpdate& self);

    // Inside the field: the bound of every ray walk.
    static bool InBounds(long long x, long long y);
};
