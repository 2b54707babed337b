/*
 * Declares the second player's element, which borrows its physics from Element_STKM.
 */
#pragma once

#include "elements/Element.h"

class ParticleUpdate;

class Element_STKM2 : public Element
{
public:
    Element_STKM2();

    static int Behaviour(const ParticleUpdate& self);
};
