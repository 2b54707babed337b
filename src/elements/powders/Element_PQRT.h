/*
 * Declares powdered quartz, which adds no functions beyond its constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_PQRT : public Element
{
public:
    Element_PQRT();
};
