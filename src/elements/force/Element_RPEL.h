/*
 * Pushes or pulls loose particles near it, depending on its temperature.
 */
#pragma once

#include "elements/Element.h"

class Element_RPEL : public Element
{
public:
    Element_RPEL();

    static int Behaviour(const ParticleUpdate& self);
};
