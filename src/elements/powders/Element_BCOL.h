/*
 * Declares broken coal, which adds no functions beyond its constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_BCOL : public Element
{
public:
    Element_BCOL();
};
