/*
 * Fuse as an Element; Behaviour returns 1 after burning out or crumbling.
 */
#pragma once

#include "elements/Element.h"

class Element_FUSE : public Element
{
public:
    Element_FUSE();

    static int Behaviour(const ParticleUpdate& self);
};
