/*
 * Declares the snow element, whose static Behaviour runs on one particle's update.
 */
#pragma once

#include "elements/Element.h"

class Element_SNOW : public Element
{
public:
    Element_SNOW();

    static int Behaviour(const ParticleUpdate& self);
};
