/*
 * Declares concrete, which adds no functions beyond its constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_CNCT : public Element
{
public:
    Element_CNCT();
};
