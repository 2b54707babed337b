/*
 * Declares a solid defined by its property values alone.
 */
#pragma once

#include "elements/Element.h"

class Element_WAX : public Element
{
public:
    Element_WAX();
};
