/*
 * Declares oxygen, whose static Behaviour feeds fire and handles its fusion.
 */
#pragma once

#include "elements/Element.h"

class Element_O2 : public Element
{
public:
    Element_O2();

    static int Behaviour(const ParticleUpdate& self);
};
