/*
 * Declares an Element subclass whose Behaviour is installed by its constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_DSTW : public Element
{
public:
    Element_DSTW();

    static int Behaviour(const ParticleUpdate& self);
};
