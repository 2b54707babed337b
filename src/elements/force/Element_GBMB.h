/*
 * Declares an element that adds only a constructor to Element.
 */
#pragma once

#include "elements/Element.h"

class Element_GBMB : public Element
{
public:
    Element_GBMB();
};
