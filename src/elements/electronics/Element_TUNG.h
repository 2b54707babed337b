/*
 * Declares the tungsten element, whose settings are filled in on construction.
 */
#pragma once

#include "elements/Element.h"

class Element_TUNG : public Element
{
public:
    Element_TUNG();
};
