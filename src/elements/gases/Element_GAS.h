/*
 * Declares just a constructor, as property values alone describe this gas.
 */
#pragma once

#include "elements/Element.h"

class Element_GAS : public Element
{
public:
    Element_GAS();
};
