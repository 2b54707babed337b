/*
 * Declares an element whose per-particle update is a static function.
 */
#pragma once

#include "elements/Element.h"

class Element_DTEC : public Element
{
public:
    Element_DTEC();

    static int Behaviour(const ParticleUpdate& self);
};
