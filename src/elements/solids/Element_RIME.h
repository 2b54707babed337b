/*
 * Declares rime, whose static Behaviour turns it into fog.
 */
#pragma once

#include "elements/Element.h"

class Element_RIME : public Element
{
public:
    Element_RIME();

    static int Behaviour(const ParticleUpdate& self);
};
