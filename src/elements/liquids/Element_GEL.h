/*
 * Derives an element type from Element, declaring just a public constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_GEL : public Element
{
public:
    Element_GEL();
};
