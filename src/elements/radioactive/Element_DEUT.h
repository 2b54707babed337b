/*
 * Heavy water as an Element, configured entirely by its constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_DEUT : public Element
{
public:
    Element_DEUT();
};
