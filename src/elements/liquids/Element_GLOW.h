/*
 * Constructing this type fills in glow's material values and callbacks.
 */
#pragma once

#include "elements/Element.h"

class Element_GLOW : public Element
{
public:
    Element_GLOW();
};
