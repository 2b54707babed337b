/*
 * Constructing this type sets lava's material values and its callbacks.
 */
#pragma once

#include "elements/Element.h"

class Element_LAVA : public Element
{
public:
    Element_LAVA();
};
