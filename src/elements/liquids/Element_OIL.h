/*
 * Declares the OIL element, which has only a setup constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_OIL : public Element
{
public:
    Element_OIL();
};
