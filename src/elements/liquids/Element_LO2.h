/*
 * Constructing this type describes liquid oxygen purely through inherited fields.
 */
#pragma once

#include "elements/Element.h"

class Element_LO2 : public Element
{
public:
    Element_LO2();
};
