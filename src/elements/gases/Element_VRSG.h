/*
 * Declares the gaseous virus as an Element its constructor fills in.
 */
#pragma once

#include "elements/Element.h"

class Element_VRSG : public Element
{
public:
    Element_VRSG();
};
