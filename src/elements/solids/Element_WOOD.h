/*
 * Declares the flammable solid that can char into coal.
 */
#pragma once

#include "elements/Element.h"

class Element_WOOD : public Element
{
public:
    Element_WOOD();
};
