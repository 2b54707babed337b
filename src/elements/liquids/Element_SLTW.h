/*
 * Declares the SLTW element, with its setup constructor and static per-particle behaviour.
 */
#pragma once

#include "elements/Element.h"

class Element_SLTW : public Element
{
public:
    Element_SLTW();

    static int Behaviour(const ParticleUpdate& self);
};
