/*
 * Declares the clone that pressure can break loose.
 */
#pragma once

#include "elements/Element.h"

class Element_BCLN : public Element
{
public:
    Element_BCLN();

    static int Behaviour(const ParticleUpdate& self);
};
