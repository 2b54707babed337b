/*
 * Declares broken glass, which adds no functions beyond its constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_BGLA : public Element
{
public:
    Element_BGLA();
};
