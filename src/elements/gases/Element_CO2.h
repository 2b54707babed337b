/*
 * Gas element that carbonates water, removes neighbouring fire and freezes when cold.
 */
#pragma once

#include "elements/Element.h"

class Element_CO2 : public Element
{
public:
    Element_CO2();

    static int Behaviour(const ParticleUpdate& self);
};
