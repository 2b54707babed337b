/*
 * Declares a solid cord whose behaviour function handles lighting and burning.
 */
#pragma once

#include "elements/Element.h"

class Element_IGNT : public Element
{
public:
    Element_IGNT();

    static int Behaviour(const ParticleUpdate& self);
};
