/*
 * Declares dead yeast, which adds no functions beyond its constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_DYST : public Element
{
public:
    Element_DYST();
};
