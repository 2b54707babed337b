/*
 * Antimatter as an Element whose constructor sets inherited fields and callbacks.
 */
#pragma once

#include "elements/Element.h"

class Element_AMTR : public Element
{
public:
    Element_AMTR();
};
