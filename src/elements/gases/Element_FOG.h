/*
 * Gas element that turns to rime beside solids while its life is 0.
 */
#pragma once

#include "elements/Element.h"

class Element_FOG : public Element
{
public:
    Element_FOG();

    static int Behaviour(const ParticleUpdate& self);
};
