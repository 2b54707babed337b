/*
 * Fuse powder as an Element; Behaviour returns 1 once it burns out.
 */
#pragma once

#include "elements/Element.h"

class Element_FSEP : public Element
{
public:
    Element_FSEP();

    static int Behaviour(const ParticleUpdate& self);
};
