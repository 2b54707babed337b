/*
 * Declares the liquid crystal element; its constructor fills in the inherited properties.
 */
#pragma once

#include "elements/Element.h"

class Element_LCRY : public Element
{
public:
    Element_LCRY();
};
