/*
 * Declares the GRAV dust as an element set up by its constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_GRAV : public Element
{
public:
    Element_GRAV();
};
