/*
 * Adds nothing to Element but a constructor, defined outside the header.
 */
#pragma once

#include "elements/Element.h"

class Element_PVOD : public Element
{
public:
    Element_PVOD();
};
