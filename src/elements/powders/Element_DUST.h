/*
 * Declares the DUST powder, which adds no functions beyond its constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_DUST : public Element
{
public:
    Element_DUST();
};
