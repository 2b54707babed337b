/*
 * Gas element that dissolves neighbours and becomes Boyle gas on carbon dioxide.
 */
#pragma once

#include "elements/Element.h"

class Element_CAUS : public Element
{
public:
    Element_CAUS();

    static int Behaviour(const ParticleUpdate& self);
};
