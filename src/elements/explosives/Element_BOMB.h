/*
 * Declares the bomb element, whose settings are filled in on construction.
 */
#pragma once

#include "elements/Element.h"

class Element_BOMB : public Element
{
public:
    Element_BOMB();
};
