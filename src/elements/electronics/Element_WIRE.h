/*
 * Declares the cellular wire element, whose settings are filled in on construction.
 */
#pragma once

#include "elements/Element.h"

class Element_WIRE : public Element
{
public:
    Element_WIRE();
};
